// The game in its window.
#include "app/WindowedGame.h"
#include "platform/SdlMessageBox.h"

int main(int argc, char** argv) {
    return glintfall::PlayInAWindow(
        argc, argv, [](const std::string& reason) { glintfall::ShowErrorBox("Glintfall", reason); });
}
