#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mortwake {

/// One line of a plot's dialogue.
struct DialogueData {
    int tag = 0;              ///< The dialogue it belongs to.
    int index = 0;            ///< Its order within the dialogue.
    int roleImgPos = 0;       ///< The box's place among its siblings while the line shows.
    std::string roleImg;      ///< The portrait's sprite name.
    std::string dialogueStr;  ///< The line's text key.
};

/// The "DialogueData" table, grouped by dialogue.
class DialogueSystem {
public:
    using Lines = std::vector<std::shared_ptr<DialogueData>>;

    static const Lines& DialogueDatas();
    /// The lines of dialogue `tag`, in file order until a box sorts them; empty for an unknown tag.
    static Lines& GetData(int tag);
    /// Adds a row after the table's, as a table read would.
    static void Add(std::shared_ptr<DialogueData> row);
    /// Forgets the rows, so that the next call reads the table again.
    static void Unload();

private:
    static void Load();

    static inline Lines dialogueDatas_;
    static inline std::map<int, Lines> dialogueDic_;
    static inline Lines none_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
