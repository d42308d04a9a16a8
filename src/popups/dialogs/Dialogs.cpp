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
    return message.Create(Term("oops"), translation.empty() ? Term("oops_try_again") : translation);
}

GeneralMessagePopup& Dialogs::ShowNotice(std::string_view term) const {
    return Show(message.Create("Glintfall", Term(term)));
}

GeneralQuestionPopup& Dialogs::ShowQuestion(std::string_view term) const {
    return Show(question.Create(Term(term), Term("ok"), Term("cancel"), true));
}

LoadingPopup& Dialogs::ShowBusy(std::string_view term) const {
    LoadingPopup& overlay = loading.Create(Term(term));
    _context.navigation.ShowOverlay(overlay);
    return overlay;
}

void Dialogs::HideBusy() const {
    if (dynamic_cast<LoadingPopup*>(_context.navigation.CurrentOverlay())) {
        _context.navigation.HideOverlay();
    }
}

std::string Dialogs::Term(std::string_view term) const {
    return _context.scene.Terms().Get(term);
}

}  // namespace glintfall
