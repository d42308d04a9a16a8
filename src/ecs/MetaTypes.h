// The enumerations that a level shares with the game around it: boosters, results, sounds and products.
#pragma once

namespace glintfall {

enum class BoosterType { Hammer, Shark, Snake, Shuffle, None };

enum class LevelStartBoosterType { LineDestroyer, Balloon, None, Both };

/// Draw and None are outcomes of versus matches only.
enum class LevelResult { Won, Lost, Draw, None, NoMoreMoves, Initializing };

enum class PopupPosition { HiddenAtBot, Shown, HiddenAtRight };

enum class AudioClipType {
    ButtonClick,
    Click,
    Shuffle,
    Brush,
    BubblePop,
    Countdown,
    DropSelect,
    RemainingMoves,
    Lost,
    Won,
    WonOverlay,
};

enum class MusicClipType { MapMusic, LevelMusic };

enum class IAPProductType {
    SaleCoins1,
    SaleCoins2,
    SaleCoins3,
    SaleCoins4,
    SaleCoins5,
    RegCoins02,
    RegCoins05,
    RegCoins10,
    RegCoins20,
    RegCoins50,
    CoinsWelcome1,
    CoinsWelcome2,
};

}  // namespace glintfall
