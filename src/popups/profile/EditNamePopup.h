// Renames the player, once the game server has accepted the name.
#pragma once

#include "engine/widgets/TextEntry.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Dialogs;
class NetworkController;
class Player;

class EditNamePopup final : public Popup {
public:
    struct Services {
        Player& player;
        NetworkController& network;
        const Dialogs& dialogs;
    };

    EditNamePopup(Node& node, const Services& services);

    // Runs after the player has the new name and just before the popup closes. It gets the tidied
    // name, which may differ from the text in the field.
    Callback<const std::string&> ChangeNameSuccess;

private:
    void OnTextChanged(const std::string& text);
    void Save();
    // `newName` is the name that was sent. Accepted means code 200 with an empty `shortCode`;
    // otherwise `shortCode` is passed on to the error dialog.
    void OnResponse(const std::string& newName, const std::string& shortCode, int code);
    void OnError(const std::string& error);

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _saveButton = Bind<Button>("saveButton");
    TextEntry& _inputField = Bind<TextEntry>("inputField");
    // Visible only while the field is empty after filtering.
    Text& _placeholder = Bind<Text>("placeholder");
};

using EditNamePopupFactory = PopupFactory<EditNamePopup>;

}  // namespace glintfall
