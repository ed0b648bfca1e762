#pragma once
// The find and replace commands of the Search menu: the dialogs and the option set they
// fill, one walk of the search engine per command, the silent second pass of "Cycle search"
// or "Text not found.", and the question before each replacement. A run that takes longer
// than half a second shows its progress and can be cancelled.
#include <memory>

#include "app/services/Controller.h"
#include "search/SearchOptions.h"
#include "search/SearchWalk.h"

namespace search {

class ConfirmReplaceDialog;

class SearchController : public app::Controller {
public:
    explicit SearchController(app::WindowServices& window, QObject* parent = nullptr);
    ~SearchController() override;

    void bindCommands(app::Commands& commands) override;
    // The two histories live here and in the settings file.
    void listsLoaded(const settings::Lists& lists) override;
    void listsSaving(settings::Lists& lists) const override;
    // Whether "Find next" and "Replace next" have something to go on.
    void fillEnableState(app::EnableState& state) const override;

    const SearchOptions& options() const { return m_options; }
    SearchOptions& options() { return m_options; }

    // "Find..." and "Replace...": the dialog, then a search from its options.
    void showDialog(bool replace);
    // The next and previous commands: the dialog's direction, or the opposite one.
    void repeat(bool replace, bool opposite);

    // When a run shows its progress, and how long it walks between two looks at the window.
    struct Pacing {
        SearchWalk::Clock::duration progressAfter = std::chrono::milliseconds(500);
        SearchWalk::Clock::duration slice = std::chrono::milliseconds(40);
    };
    void setPacing(Pacing pacing) { m_pacing = pacing; }

private:
    class Question;
    void run(bool replace, bool backwards, bool wrapPass = false);
    // Matches reached; -1 when the run has no answer to give: the pattern is invalid, or the
    // user stopped the run before it reached a match.
    int walk(bool replace, bool backwards);
    // False when the user cancelled the run or the document was replaced under it.
    bool drive(SearchWalk& walk, bool replace);
    SearchRange range(bool backwards) const;
    ReplaceAnswer ask(Pos begin);
    void notFound(bool backwards);

    SearchOptions m_options;
    Pacing m_pacing;
    std::unique_ptr<ConfirmReplaceDialog> m_confirm;  // lives for one replace run
    SearchWalk::Clock::duration m_asking{};           // time spent on questions in this run
};

}  // namespace search
