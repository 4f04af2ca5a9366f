#pragma once
// Which axes a move or a turn is measured along.
enum class Space { Self, World };
