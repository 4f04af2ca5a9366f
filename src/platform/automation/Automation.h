#pragma once
// Drives the game from a script and reports its state as one JSON line (`dump`). Subsystems add their
// own commands and dump sections; the top level of the dump stays stable so old scripts keep working.
#include "platform/automation/Script.h"
#include "platform/automation/ScriptCommands.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

class Engine;

class Automation {
public:
  // The core commands: wait, frames, dump, expect, quit. Dumps go to `out`.
  Automation(Engine& engine, std::ostream& out);

  Engine& GetEngine() const { return engine_; }
  // Where dumps and the other reports of commands go.
  std::ostream& Out() const { return out_; }
  ScriptCommands& Commands() { return commands_; }
  const ScriptCommands& Commands() const { return commands_; }

  // A section of the dump under `key`. A section that returns null is left out (the race outside the
  // race scene).
  using DumpSection = std::function<nlohmann::json()>;
  void AddDumpSection(const std::string& key, DumpSection section);
  nlohmann::json Dump() const;

private:
  void AddCoreCommands();

  Engine& engine_;
  std::ostream& out_;
  ScriptCommands commands_;
  std::map<std::string, DumpSection> sections_;
};
