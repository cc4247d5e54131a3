/*
 * Holds one request handler for the whole process and passes requests on to whichever was set
 * last.
 */
#include "app/tools/test_helper.h"

namespace mortwake {

bool TestHelper::Invoke(const std::string& tag, const std::string& plat, const Datas& datas, Answer callback) {
    if (!service_) return false;
    service_(tag, plat, datas, std::move(callback));
    return true;
}

void TestHelper::SetService(Service service) {
    service_ = std::move(service);
}

}  // namespace mortwake
