/*
 * Builds message, question and busy dialogs from translated terms and hands them to the navigation
 * controller. Errors and notices have one step that creates the popup and another that shows it,
 * so a caller can show the same dialog in its own way. Results come back through the events of the
 * popup, which are raised after it has slid away.
 */
#include "popups/dialogs/Dialogs.h"

#include "engine/Scene.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

template <class T>
T& Dialogs::Show(T& dialog) const {
    _context.navigation.ShowPopup(dialog, true);
    return dialog;
}

GeneralMessagePopup& Dialogs::ShowError(std::string_view errorKey) const {
    return Show(CreateError(errorKey));
}

GeneralMessagePopup& Dialogs::CreateError(std::string_view errorKey) const {
    const std::string translation = Term(errorKey);
    // A key without a translation gives way to "oops_try_again", so the raw key does not reach the
    // player.
    return message.Create(Term("oops"), translation.empty() ? Term("oops_try_again") : translation);
}

GeneralMessagePopup& Dialogs::ShowServerText(std::string_view error) const {
    // An empty error is not shown as it came, which would leave the dialog blank; it goes through
    // `CreateError` instead.
    const bool isUnknown = !error.empty() && Term(error).empty();
    return Show(isUnknown ? message.Create(Term("oops"), error) : CreateError(error));
}

void Dialogs::ShowErrorAndClose(std::string_view errorKey) const {
    GeneralMessagePopup& dialog = CreateError(errorKey);
    // Runs once the error has slid away, so what is hidden here is the popup that stood beneath
    // it.
    dialog.OnSubmitAction.Subscribe(dialog, [this] { _context.navigation.HidePopup(false, true); });
    _context.navigation.ShowPopup(dialog, false);
}

GeneralMessagePopup& Dialogs::ShowNotice(std::string_view term) const {
    return Show(CreateNotice(term));
}

GeneralMessagePopup& Dialogs::CreateNotice(std::string_view term) const {
    return message.Create("Glintfall", Term(term));
}

GeneralQuestionPopup& Dialogs::ShowQuestion(std::string_view term) const {
    return Show(question.Create(Term(term), Term("ok"), Term("cancel"), true));
}

void Dialogs::Confirm(std::string_view text, Callback<> onSubmit) const {
    GeneralQuestionPopup& dialog = Show(question.Create(text, Term("ok"), Term("cancel"), false));
    dialog.OnSubmitAction.Subscribe(std::move(onSubmit));
    // The question was created with `false` and so does not bring the previous popup back when it
    // closes; cancelling has to do that here.
    dialog.OnCancelAction.Subscribe(dialog, [this] { _context.navigation.TryShowPreviousPopupFromRight(); });
}

LoadingPopup& Dialogs::ShowBusy(std::string_view term) const {
    LoadingPopup& overlay = loading.Create(Term(term));
    _context.navigation.ShowOverlay(overlay);
    return overlay;
}

void Dialogs::HideBusy() const {
    // The cast also yields null when there is no overlay at all, so a call without a busy overlay
    // does nothing.
    if (dynamic_cast<LoadingPopup*>(_context.navigation.CurrentOverlay())) {
        _context.navigation.HideOverlay();
    }
}

std::string Dialogs::Term(std::string_view term) const {
    return _context.scene.Terms().Get(term);
}

}  // namespace glintfall
