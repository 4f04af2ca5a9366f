#pragma once
// The six pictures the configuration names, in the order their downloads start while it is read.
enum class AdsetupPicture { menuAd, exitAd, moreGames1, moreGames2, moreGamesIcon1, moreGamesIcon2 };
