/*
 * Wires the close button to Close, and makes Back close the page after the base page's own Back
 * handling.
 */
#include "menu/main/main_window.h"

#include "engine/core/describe.h"
#include "engine/ui/button.h"

namespace mortwake {

DESCRIBE(MainWindow, GamePage, FIELDS(CloseBtn));

void MainWindow::OnStart() {
    if (Button* close = CloseBtn.TryGet()) close->onClick.Add({this, [this] { Close(); }});
}

void MainWindow::OnBack() {
    GamePage::OnBack();
    Close();
}

}  // namespace mortwake
