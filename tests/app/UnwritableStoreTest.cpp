// The program on a data folder whose store cannot be written: a full disk, a read-only folder, a
// read-only file, a read-only WAL database, a file-size limit. Each time the stored progress shows, the
// privacy prompt stays accepted, a win is paid and kept for the run, the player is told once that
// progress cannot be saved right now, and the file keeps every value it held.
#include "app/FileBytes.h"
#include "app/ProgramRun.h"
#include "app/StoredProgress.h"
#include "platform/store/StoreRetry.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, StoredValue> kProgress{
    {"totalCoins", 1234}, {"levelUnlocked", 5}, {"forestAnimalPurchased", std::string("110000")}, {"firstTime", 1}};
constexpr int kLevelOneReward = 100;
constexpr const char* kNobody = "65534";

// The data folder made unwritable in one way, undone when it goes.
struct Unwritable {
  std::string commandPrefix;  // put before the program's command line
  std::string skipped;        // why this machine cannot make the case; empty when it can
  std::function<void()> undo = [] {};

  static Unwritable Skipped(std::string why) {
    Unwritable made;
    made.skipped = std::move(why);
    return made;
  }
};

// Permissions hold nobody back who runs as root: the program then runs as the unprivileged user, and
// the folder is that user's.
Unwritable ByPermissions(const fs::path& data, const std::vector<std::pair<fs::path, fs::perms>>& changes) {
  Unwritable made;
  if (geteuid() == 0) {
    if (std::system("command -v setpriv > /dev/null") != 0)
      return Unwritable::Skipped("setpriv is needed to run the program as an unprivileged user");
    if (std::system(("chown -R " + std::string(kNobody) + ":" + kNobody + " " + data.string()).c_str()) != 0)
      return Unwritable::Skipped("cannot hand the data folder to an unprivileged user");
    made.commandPrefix = std::string("setpriv --reuid=") + kNobody + " --regid=" + kNobody + " --clear-groups ";
  }
  for (const auto& [path, perms] : changes) fs::permissions(path, perms);
  made.undo = [data] {
    fs::permissions(data, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(data)) fs::permissions(entry.path(), fs::perms::owner_all);
  };
  return made;
}

// A small memory-backed file system mounted over the data folder, the store written into it, and the
// rest of its room taken by a filler file.
Unwritable FullDisk(const fs::path& data) {
  const std::map<std::string, StoredValue> progress = ReadStoredProgress(data);
  if (mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k") != 0)
    return Unwritable::Skipped(std::string("cannot mount a small file system here: ") + std::strerror(errno));
  WriteStoredProgress(data, progress);
  std::ofstream filler(data / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {}
  Unwritable made;
  made.undo = [data] { umount(data.c_str()); };
  return made;
}

struct UnwritableRow {
  const char* name;
  std::function<Unwritable(const fs::path& data)> make;
};

class UnwritableStoreTest : public ::testing::TestWithParam<UnwritableRow> {
protected:
  TestPort refusing{TestPort::Kind::refusing};
  TempFolder folder;
  fs::path dataFolder = folder.Path() / "data";
};

TEST_P(UnwritableStoreTest, TheStoredProgressShowsAWinIsKeptForTheRunAndTheFileIsLeftAsItWas) {
  WriteStoredProgress(dataFolder, kProgress);
  const std::string script = WriteScript(folder,
                                         "expect /store/totalCoins 1234\n"
                                         "expect /store/levelUnlocked 5\n"
                                         "expect /store/firstTime 1\n"
                                         "autoplay on\n"
                                         "await result 90\n"
                                         "expect /race/result/title \"You Won\"\n"
                                         "expect /store/totalCoins " +
                                             std::to_string(1234 + kLevelOneReward) +
                                             "\n"
                                             "frames 2\n"
                                             "expect /toasts/shown/0/text \"" +
                                             std::string(StoreRetry::kCannotSaveToast) +
                                             "\"\n"
                                             "wait 12\n");
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(script, fs::perms::all);
  const Unwritable unwritable = GetParam().make(dataFolder);
  if (!unwritable.skipped.empty()) GTEST_SKIP() << unwritable.skipped;

  const ProgramOutcome run =
      RunCommand(unwritable.commandPrefix + AR_PROGRAM + " --headless --seed 3 --data-dir " + dataFolder.string() +
                 " --remote-config " + refusing.Url("/a.xml") + " --race forest:1:1 --script " + script);
  const std::map<std::string, StoredValue> stored = ReadStoredProgress(dataFolder);
  unwritable.undo();

  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find(" be written"), std::string::npos) << "expected the log to say why:\n" << run.output;
  EXPECT_EQ(stored, kProgress) << "expected the file to keep every value it held";
  // Told once, though the writes were tried again at every retry since.
  const std::string toast = std::string("Toast: ") + StoreRetry::kCannotSaveToast;
  const std::size_t first = run.output.find(toast);
  EXPECT_NE(first, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(toast, first + 1), std::string::npos) << "expected the toast once:\n" << run.output;
}

const UnwritableRow kRows[] = {
    {"FullDisk", FullDisk},
    {"ReadOnlyFolder",
     [](const fs::path& data) {
       return ByPermissions(data, {{data, fs::perms::owner_read | fs::perms::owner_exec}});
     }},
    {"ReadOnlyFile",
     [](const fs::path& data) {
       return ByPermissions(data, {{data / "prefs.db", fs::perms::owner_read}});
     }},
    {"ReadOnlyWalDatabase",
     [](const fs::path& data) {
       return ByPermissions(
           data, {{data / "prefs.db", fs::perms::owner_read}, {data, fs::perms::owner_read | fs::perms::owner_exec}});
     }},
    // A write past the limit fails as on a full disk, rather than ending the program with SIGXFSZ.
    {"FileSizeLimit",
     [](const fs::path&) {
       Unwritable made;
       made.commandPrefix = "ulimit -f 4; ";
       return made;
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, UnwritableStoreTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
