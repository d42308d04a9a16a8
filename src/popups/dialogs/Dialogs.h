// How every screen and popup reports an error, gives a notice, asks a question or shows that it is busy.
#pragma once

#include "popups/dialogs/FirstStartPopup.h"
#include "popups/dialogs/GeneralMessagePopup.h"
#include "popups/dialogs/GeneralQuestionPopup.h"
#include "popups/dialogs/LoadingPopup.h"

namespace glintfall {

/// Each `Show` puts its dialog over the current popup, which slides aside and comes back. It returns the
/// dialog, for a caller that must go on when it has closed.
class Dialogs {
public:
    explicit Dialogs(const PopupContext& context) : _context(context) {}

    /// "Oops", with the translation of `errorKey` (a term, or what a server reported), or a general apology
    /// if it has none. Hide the busy overlay first.
    GeneralMessagePopup& ShowError(std::string_view errorKey = {}) const;
    /// The same dialog, for a caller that shows it in another way.
    GeneralMessagePopup& CreateError(std::string_view errorKey = {}) const;
    /// As `ShowError`, but a text without a translation is shown as it came.
    GeneralMessagePopup& ShowServerText(std::string_view error) const;
    /// For an error that the current popup cannot go on after: it stays in sight, and closes after the
    /// dialog.
    void ShowErrorAndClose(std::string_view errorKey) const;
    /// Under the game's name.
    GeneralMessagePopup& ShowNotice(std::string_view term) const;
    GeneralMessagePopup& CreateNotice(std::string_view term) const;
    /// With "OK" and "Cancel".
    GeneralQuestionPopup& ShowQuestion(std::string_view term) const;
    /// The same with a finished text. The current popup comes back only if the player cancels.
    void Confirm(std::string_view text, Callback<> onSubmit) const;

    LoadingPopup& ShowBusy(std::string_view term = "just_a_sec") const;
    /// Leaves any other overlay where it is.
    void HideBusy() const;

private:
    std::string Term(std::string_view term) const;
    template <class T>
    T& Show(T& dialog) const;

    PopupContext _context;

public:
    const GeneralMessagePopupFactory message{_context, "GeneralMessagePopup"};
    const GeneralQuestionPopupFactory question{_context, "GeneralQuestionPopup"};
    const LoadingPopupFactory loading{_context, "LoadingPopup"};
    const FirstStartPopupFactory firstStart{_context, "FirstStartPopup"};
};

}  // namespace glintfall
