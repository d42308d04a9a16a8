// The placeholder for an ad. It counts down and ends by itself, unless it is closed early.
#pragma once

#include "popups/sheets/ServiceSheet.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class AdSheet final : public ServiceSheet {
public:
    explicit AdSheet(Node& node);

    /// `answer` is told whether the ad ran to its end.
    void Init(int seconds, Callback<bool> answer);

private:
    Task CountDown(int seconds);

    Button& _closeButton = Bind<Button>("closeButton");
    Text& _secondsText = Bind<Text>("secondsText");
};

using AdSheetFactory = PopupFactory<AdSheet>;

}  // namespace glintfall
