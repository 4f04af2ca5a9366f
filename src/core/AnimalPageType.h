#pragma once
// A family as the menu scene's page handler names it (`animalpagetype`).
enum class AnimalPageType { forest = 0, african = 1, farming = 2 };
