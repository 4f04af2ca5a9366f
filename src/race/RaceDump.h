#pragma once
// The "race" section of the automation dump: the state of the running race as a script checks it
// (`expect /race/result/title "You Won"`). Null outside the race scene, so the section is left out.
#include <nlohmann/json.hpp>

class Engine;

nlohmann::json RaceDumpSection(Engine& engine);
