#pragma once
// Moving by position: "Go to..." a line and column, and the bracket that matches the one at
// the caret. Where the bracket has no partner the caret and the selection stay as they are.
#include <optional>

#include "app/services/Controller.h"
#include "search/SearchDocument.h"

namespace search {

class NavigationController : public app::Controller {
public:
    using Controller::Controller;

    void bindCommands(app::Commands& commands) override;

    void goTo();
    void findMatchingBrace();
    void selectToMatchingBrace();

private:
    std::optional<Pos> partnerOfCaretBracket();
};

}  // namespace search
