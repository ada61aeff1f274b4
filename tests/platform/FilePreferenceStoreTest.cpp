/*
 * Runs a key-value store against real files in temporary folders and checks both what the store
 * answers and what it leaves on the disk. Many cases write values, flush them or leave that to the
 * destructor, and then look at the folder through a second store or through the decoders for the
 * store file and the journal. The damage cases go the other way: they put bytes, folders, pipes or
 * links in place first and then open a store on them. The fixture collects log lines through a
 * sink, so a case that counts messages or repeats a start clears them first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <memory>
#include <random>

#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/StoreFileFormat.h"
#include "platform/StoreJournalFormat.h"
#include "platform/TempFolder.h"

namespace wordfill {
namespace {

using namespace std::string_literals;

const std::vector<std::string>& TrickyTexts() {
    // The two texts with NUL bytes need the `s` suffix: a plain literal would end at its first
    // NUL, while "a\0b\0\0c"s keeps all six bytes. The last text shows that values are kept byte
    // for byte and need not be valid UTF-8. The long text has to stay within kStoreMaxTextBytes,
    // or the store would refuse it.
    static const std::vector<std::string> texts{
        "",
        " ",
        "  two  blanks  ",
        "&",
        "a&b&&c&",
        "\"double\" 'single' `back` \\",
        "line\nnext\r\nlast\n",
        "\0"s,
        "a\0b\0\0c"s,
        "Съешь же ещё этих мягких французских булок",
        "ёЁйЙ&\n\"",
        std::string(200000, 'w'),
        "\xff\xfe not UTF-8 at all",
    };
    return texts;
}

class FilePreferenceStoreTest : public testing::Test {
  protected:
    // The sink holds a pointer to this fixture, so it has to be replaced before the fixture is
    // gone. TearDown does that after the test body has ended, so stores local to a test still log
    // here while they close.
    void SetUp() override {
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override { SetLogSink({}); }

    // Each call makes a new store on the same folder. Used as a temporary, as in
    // `open()->readInt(...)`, the store is also closed at the end of that statement.
    std::unique_ptr<FilePreferenceStore> open() {
        return std::make_unique<FilePreferenceStore>(folder.path());
    }
    std::filesystem::path storeFile() const { return folder.path() / "prefs.bin"; }
    std::filesystem::path backupFile() const { return folder.path() / "prefs.bin.bak"; }
    std::filesystem::path journalFile() const { return folder.path() / "prefs.bin.journal"; }

    // Leaves a store file and its backup holding `values`, as a closed game does.
    void storeAndClose(const StoreValues& values) {
        // The alternative held by the variant picks the write call. get_if gives null for a text,
        // and std::get then takes the string; a third kind of value would make std::get throw, so
        // it needs a branch here.
        auto store = open();
        for (const auto& [key, value] : values) {
            if (const auto* number = std::get_if<int32_t>(&value)) {
                store->writeInt(key, *number);
            } else {
                store->writeText(key, std::get<std::string>(value));
            }
        }
        // The flush saves the values, and the store's destructor at the end of this function then
        // folds them into the store file.
        store->flush();
    }

    bool logged(std::string_view fragment) const {
        // Searches what was collected since the last clear. Two calls joined by && may be
        // satisfied by different lines, in either order.
        for (const std::string& line : logLines) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    TempFolder folder;
    std::vector<std::string> logLines;
};

TEST_F(FilePreferenceStoreTest, KeepsEveryKindOfValueAcrossReopen) {
    // Covers both ends of the int32_t range, an empty key, a non-ASCII key and a key with a NUL
    // inside, which is seven bytes long thanks to its `s` suffix and would otherwise be just
    // "nul".
    StoreValues expected{{"min", INT32_MIN},    {"max", INT32_MAX}, {"zero", 0}, {"minus one", -1}, {"", 5},
                         {"ключ"s, "значение"}, {"nul\0key"s, "v"}};
    // The keys carry the index into TrickyTexts, text_0 to text_12, so the loop after reopening
    // can find each text again and name the one that fails.
    for (std::size_t i = 0; i < TrickyTexts().size(); ++i)
        expected["text_" + std::to_string(i)] = TrickyTexts()[i];
    {
        auto store = open();
        for (const auto& [key, value] : expected) {
            if (const auto* number = std::get_if<int32_t>(&value)) {
                store->writeInt(key, *number);
                EXPECT_EQ(store->readInt(key), *number) << "a write is visible at once";
            } else {
                store->writeText(key, std::get<std::string>(value));
                EXPECT_EQ(store->readText(key), std::get<std::string>(value)) << "a write is visible at once";
            }
        }
        store->flush();
    }
    auto reopened = open();
    // Comparing whole maps also catches a key too many or a value that came back with the other
    // type, which reads of single keys would not show.
    EXPECT_EQ(reopened->snapshot(), expected);
    for (std::size_t i = 0; i < TrickyTexts().size(); ++i) {
        EXPECT_EQ(reopened->readText("text_" + std::to_string(i)), TrickyTexts()[i]) << "text " << i;
    }
    EXPECT_EQ(reopened->readInt("min"), INT32_MIN);
    EXPECT_EQ(reopened->readInt("max"), INT32_MAX);
    EXPECT_TRUE(logLines.size() == 1 && logged("no store file")) << "only the first start is logged";
}

TEST_F(FilePreferenceStoreTest, KeepsTheTypeOfEveryValue) {
    storeAndClose({{"coins", 120}, {"words", "кот&дом"}, {"zero", 0}, {"empty", ""}});
    auto store = open();
    // Reading a key as the wrong type gives the same default as reading a missing key, 0 or an
    // empty text, with no conversion: 120 does not become "120". Only contains() tells the two
    // situations apart.
    EXPECT_EQ(store->readText("coins"), "");
    EXPECT_EQ(store->readInt("words"), 0);
    EXPECT_EQ(store->readText("zero"), "");
    EXPECT_EQ(store->readInt("empty"), 0);
    for (const char* key : {"coins", "words", "zero", "empty"}) EXPECT_TRUE(store->contains(key)) << key;
    EXPECT_FALSE(store->contains("missing"));
    EXPECT_EQ(store->readInt("missing"), 0);
    EXPECT_EQ(store->readText("missing"), "");
    // The stored 0 and "" equal the defaults, so the read calls cannot prove their type. Variants
    // compare equal only when they hold the same alternative, so the snapshot can.
    EXPECT_EQ(store->snapshot().at("zero"), StoreValue(0));
    EXPECT_EQ(store->snapshot().at("empty"), StoreValue(""s));
}

TEST_F(FilePreferenceStoreTest, OverwritesAndRemovesAcrossReopen) {
    // Each key gets a different fate: a new value of the same type, a text that becomes an
    // integer, an integer that becomes a text, and a removal. Four stored keys must end as three.
    storeAndClose({{"level_number", 4}, {"level_letters", "abc"}, {"soundon", 1}, {"musicon", 0}});
    {
        auto store = open();
        store->writeInt("level_number", 5);
        store->writeInt("level_letters", 9);  // the key now holds an integer
        store->writeText("soundon", "yes");
        store->remove("musicon");
        store->remove("never_there");
        EXPECT_FALSE(store->contains("musicon"));
        store->flush();
    }
    auto store = open();
    EXPECT_EQ(store->snapshot(),
              (StoreValues{{"level_number", 5}, {"level_letters", 9}, {"soundon", "yes"}}));
}

TEST_F(FilePreferenceStoreTest, DestructorFlushesWhatIsLeft) {
    {
        auto store = open();
        // There is no flush here on purpose: leaving the scope is what must save the value.
        store->writeInt("gamenumber", 17);
    }
    EXPECT_EQ(open()->readInt("gamenumber"), 17);
}

// A flush appends one journal record holding just the keys that changed; the store file itself is
// left alone until the journal is folded into it.
TEST_F(FilePreferenceStoreTest, AppendsOnlyWhatChangedToTheJournal) {
    auto store = open();
    // The first start's files folded and on the disk, so that nothing moves in the background.
    store->waitUntilSynced();
    // Replacing a file by renaming another over it shows as a new inode number. Rewriting it in
    // place would not, which is why the test also decodes the store file further down and expects
    // it to be still empty.
    auto inode = [this] {
        struct stat info {};
        EXPECT_EQ(::stat(storeFile().c_str(), &info), 0);
        return info.st_ino;
    };
    const ino_t storeFileInode = inode();
    store->writeInt("coins", 120);
    store->writeText("words", "a&b");
    store->flush();
    const std::string afterFirst = ReadWholeFile(journalFile());

    // This flush has nothing pending. The next one follows writes of the values already held and
    // the removal of an absent key, so neither may add a record.
    store->flush();
    store->writeInt("coins", 120);
    store->writeText("words", "a&b");
    store->remove("not_there");
    store->flush();
    EXPECT_EQ(ReadWholeFile(journalFile()), afterFirst) << "an unchanged store appends nothing";

    store->writeInt("coins", 121);
    store->remove("words");
    store->flush();
    StoreJournalDecodeResult journal = DecodeStoreJournal(ReadWholeFile(journalFile()));
    ASSERT_TRUE(journal.ok) << journal.problem;
    EXPECT_EQ(journal.problem, "");
    // The journal names the store file it builds on by an id computed from that file's bytes, so
    // its records belong to exactly that content.
    EXPECT_EQ(journal.base, StoreFileIdOf(ReadWholeFile(storeFile())));
    ASSERT_EQ(journal.records.size(), 2u);
    // Replayed over the empty store file, the first record gives coins 120 and words "a&b". The
    // second sets coins to 121 and drops words, because nullopt marks a removal, which leaves the
    // single key expected after closing.
    EXPECT_EQ(journal.records[0], (StoreChanges{{"coins", StoreValue(120)}, {"words", StoreValue("a&b"s)}}));
    EXPECT_EQ(journal.records[1], (StoreChanges{{"coins", StoreValue(121)}, {"words", std::nullopt}}));
    EXPECT_EQ(inode(), storeFileInode) << "a flush does not write the store file";
    EXPECT_TRUE(DecodeStoreFile(ReadWholeFile(storeFile())).values.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.bin.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.bin.journal.tmp"));
    EXPECT_EQ(store->journalPath(), journalFile());

    // Closing folds the journal into the store file and the backup.
    store.reset();
    const StoreValues expected{{"coins", 121}};
    EXPECT_EQ(DecodeStoreFile(ReadWholeFile(storeFile())).values, expected);
    EXPECT_EQ(DecodeStoreFile(ReadWholeFile(backupFile())).values, expected);
    journal = DecodeStoreJournal(ReadWholeFile(journalFile()));
    EXPECT_TRUE(journal.ok && journal.records.empty()) << journal.problem;
    // Folding changes the store file's bytes and with them its id, so the emptied journal must be
    // based on the new file and not on the one it started from.
    EXPECT_EQ(journal.base, StoreFileIdOf(ReadWholeFile(storeFile())));
}

// A run that changes nothing leaves the files as they were: no fold, no fsync at its end (the
// fresh player's first starts close an empty store; a player's later ones a store with a backup).
TEST_F(FilePreferenceStoreTest, ARunThatChangesNothingRewritesNoFile) {
    const auto inodes = [this] {
        std::vector<ino_t> found;
        for (const auto& path : {storeFile(), journalFile(), backupFile()}) {
            struct stat info {};
            // A missing file counts as 0, so a file that appears or vanishes between two looks
            // also makes the lists differ.
            found.push_back(::stat(path.c_str(), &info) == 0 ? info.st_ino : 0);
        }
        return found;
    };
    // Both rounds share the fixture's folder. The empty round comes first, because the second one
    // leaves keys behind that would spoil its empty snapshot.
    for (const StoreValues& values : {StoreValues{}, StoreValues{{"coins", 120}, {"words", "a&b"s}}}) {
        SCOPED_TRACE(values.size());
        storeAndClose(values);
        open().reset();  // the first reopen may finish what the closing run left
        const std::vector<ino_t> before = inodes();
        for (int run = 0; run < 3; ++run) {
            auto store = open();
            EXPECT_EQ(store->snapshot(), values);
            store->flush();
        }
        EXPECT_EQ(inodes(), before) << "no file replaced";
        EXPECT_EQ(open()->snapshot(), values);
    }
}

TEST_F(FilePreferenceStoreTest, KeepsASyncedBackupOfTheStore) {
    auto store = open();
    store->writeInt("level_number", 3);
    store->flush();
    // The backup is brought up to date in the background, so it is read only after this wait.
    store->waitUntilSynced();
    StoreDecodeResult backup = DecodeStoreFile(ReadWholeFile(backupFile()));
    ASSERT_TRUE(backup.ok) << backup.problem;
    EXPECT_EQ(backup.values, store->snapshot());
    EXPECT_EQ(store->path(), storeFile());
    EXPECT_EQ(store->backupPath(), backupFile());
    EXPECT_EQ(store->dataFolder(), folder.path());
}

TEST_F(FilePreferenceStoreTest, CreatesAMissingDataFolder) {
    std::filesystem::path nested = folder.path() / "a" / "b";
    {
        FilePreferenceStore store(nested);
        store.writeInt("isfirstrun", 1);
    }
    EXPECT_EQ(FilePreferenceStore(nested).readInt("isfirstrun"), 1);
}

TEST_F(FilePreferenceStoreTest, AFailingFlushKeepsTheValuesAndTriesAgain) {
    // The data folder lies below the temporary one, so the test can delete and recreate it while
    // the temporary folder stays.
    std::filesystem::path data = folder.path() / "data";
    FilePreferenceStore store(data);
    store.writeInt("coins", 1);
    store.flush();
    // Background work has to be over before the folder is removed, or it could still be writing
    // there and blur which flush fails.
    store.waitUntilSynced();
    std::filesystem::remove_all(data);
    // From here the count covers just the failing flushes: two of them, for coins 2 and 3, but one
    // line.
    logLines.clear();

    store.writeInt("coins", 2);
    store.flush();
    store.writeInt("coins", 3);
    store.flush();
    EXPECT_EQ(logLines.size(), 1u) << "a lasting failure is logged once";
    EXPECT_TRUE(logged("flush failed"));
    EXPECT_EQ(store.readInt("coins"), 3);

    EXPECT_FALSE(store.canSave());
    EXPECT_NE(store.saveProblem().find("cannot create"), std::string::npos) << store.saveProblem();

    std::filesystem::create_directories(data);
    // Nothing was written since the last failure, so this flush must still know what is unsaved.
    // The old store file went with the folder, so the complete values have to reach prefs.bin
    // again.
    store.flush();
    EXPECT_TRUE(logged("works again"));
    EXPECT_TRUE(store.canSave());
    EXPECT_EQ(store.saveProblem(), "");
    EXPECT_EQ(DecodeStoreFile(ReadWholeFile(data / "prefs.bin")).values, (StoreValues{{"coins", 3}}));
}

TEST_F(FilePreferenceStoreTest, RefusesKeysAndTextsOverTheLimitsAndKeepsTheRest) {
    {
        auto store = open();
        store->writeInt("coins", 5);
        // One byte over the limit is already refused. The whole entry is dropped rather than cut
        // short, and the keys around it are still saved.
        store->writeText("huge", std::string(kStoreMaxTextBytes + 1, 'x'));
        store->writeInt(std::string(kStoreMaxKeyBytes + 1, 'k'), 1);
        EXPECT_FALSE(store->contains("huge"));
        EXPECT_TRUE(logged("not stored under \"huge\""));
    }
    EXPECT_EQ(open()->snapshot(), (StoreValues{{"coins", 5}}));
}

// Another program or user may plant links where the store writes its temporary files and its
// backup. The store never writes through them, and its own files are the player's alone.
TEST_F(FilePreferenceStoreTest, NeverWritesThroughAPlantedLink) {
    for (const char* planted :
         {"prefs.bin.tmp", "prefs.bin.bak.tmp", "prefs.bin.bak", "prefs.bin.journal", "prefs.bin.journal.tmp"}) {
        SCOPED_TRACE(planted);
        TempFolder caseFolder;
        TempFolder elsewhere;
        // The link's target lies in a second temporary folder, so a write that followed the link
        // would change this file and nothing else in the case.
        const std::filesystem::path victim = elsewhere.path() / "victim";
        WriteWholeFile(victim, "someone else's file");
        std::filesystem::create_symlink(victim, caseFolder.path() / planted);
        {
            FilePreferenceStore store(caseFolder.path());
            store.writeInt("key_curent_currency", 345);
            store.writeInt("level_number", 57);
            store.flush();
            // The wait lets the first values pass through the files before the second flush and
            // the closing use the same names once more, so a planted name is met in more than one
            // step.
            store.waitUntilSynced();
            store.writeInt("level_number", 58);
            store.flush();
        }
        EXPECT_EQ(ReadWholeFile(victim), "someone else's file");
        const StoreValues expected{{"key_curent_currency", 345}, {"level_number", 58}};
        EXPECT_EQ(FilePreferenceStore(caseFolder.path()).snapshot(), expected);
        for (const char* name : {"prefs.bin", "prefs.bin.bak", "prefs.bin.journal"}) {
            const std::filesystem::path file = caseFolder.path() / name;
            // symlink_status looks at the name itself. Plain status would follow a link that was
            // left in place and report the target's regular file.
            EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular)
                << name;
            if (std::string_view(name) == "prefs.bin.journal") {
                StoreJournalDecodeResult journal = DecodeStoreJournal(ReadWholeFile(file));
                EXPECT_TRUE(journal.ok && journal.records.empty()) << "folded at closing";
            } else {
                EXPECT_EQ(DecodeStoreFile(ReadWholeFile(file)).values, expected) << name;
            }
            struct stat info {};
            ASSERT_EQ(::stat(file.c_str(), &info), 0);
            // The mask keeps the permission bits and drops the file type: 0600 means the owner may
            // read and write and nobody else may do either.
            EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
            EXPECT_EQ(info.st_nlink, 1u) << name << " is a file of its own";
        }
    }
}

// What a damaged store file may hold.
struct Damage {
    const char* name;
    std::string bytes;
};

std::vector<Damage> DamagedFiles() {
    const std::string good = EncodeStoreFile({{"level_number", 40}, {"level_puzzlewords", "кот&дом&сад"}});
    std::string wrongChecksum = good;
    // The checksum is the last part of the file, so flipping one bit there leaves the entries
    // intact and makes the checksum alone disagree.
    wrongChecksum.back() ^= 0x01;
    std::string wrongType = good;
    wrongType[kStoreFileHeaderBytes] = 9;  // the first entry's tag
    // The checksum covers all bytes before it. It is computed again here so that it matches the
    // altered content, and the unknown type tag is the only thing left to refuse.
    std::size_t sealed = wrongType.size() - kStoreFileChecksumBytes;
    uint32_t checksum = StoreFileChecksum(std::string_view(wrongType).substr(0, sealed));
    // Stores the checksum with its lowest byte first: 0x11223344 becomes 44 33 22 11. Each cast to
    // char keeps the low eight bits of the shifted value.
    for (int i = 0; i < 4; ++i) wrongType[sealed + i] = static_cast<char>(checksum >> (8 * i));
    std::string absurdLength = good;
    // The tag takes the first byte after the header and the length the next four. All of them set
    // to 0xff make 4294967295, far beyond the end of the file.
    for (int i = 1; i <= 4; ++i) absurdLength[kStoreFileHeaderBytes + i] = '\xff';  // the first key length
    std::string garbage(777, '\0');
    // The fixed seed gives the same 777 bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& byte : garbage) byte = static_cast<char>(random());
    return {
        {"empty", ""},
        {"cut in the header", good.substr(0, 7)},
        {"cut after the header", good.substr(0, kStoreFileHeaderBytes + 3)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut before the checksum", good.substr(0, good.size() - kStoreFileChecksumBytes)},
        {"random garbage", garbage},
        {"wrong checksum", wrongChecksum},
        {"wrong type tag", wrongType},
        {"absurd key length", absurdLength},
        {"huge", std::string(kStoreMaxFileBytes + 4096, 'h')},
    };
}

TEST_F(FilePreferenceStoreTest, SetsADamagedFileAsideAndStartsFromTheBackup) {
    // These values differ from those inside the damaged files, level 12 against 40, so anything
    // salvaged from the damaged file would show. The log check for 3 keys counts these entries;
    // keep the two in step.
    const StoreValues backedUp{{"level_number", 12}, {"key_curent_currency", 300}, {"level_letters", "а&б"}};
    for (const Damage& damage : DamagedFiles()) {
        SCOPED_TRACE(damage.name);
        TempFolder caseFolder;
        WriteWholeFile(caseFolder.path() / "prefs.bin", damage.bytes);
        WriteWholeFile(caseFolder.path() / "prefs.bin.bak", EncodeStoreFile(backedUp));
        logLines.clear();
        {
            FilePreferenceStore store(caseFolder.path());
            EXPECT_EQ(store.snapshot(), backedUp);
        }
        std::vector<std::string> setAside = caseFolder.namesStartingWith("prefs.bin.corrupt-");
        // This has to be an ASSERT, since the lines below use setAside[0]. A new folder for each
        // case keeps the count at one.
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_EQ(ReadWholeFile(caseFolder.path() / setAside[0]), damage.bytes) << "kept as it was";
        EXPECT_TRUE(logged("unreadable") && logged(setAside[0])) << "the log says where it went";
        EXPECT_TRUE(logged("restored 3 keys from the backup"));
        // The restored values are the store file again.
        EXPECT_EQ(DecodeStoreFile(ReadWholeFile(caseFolder.path() / "prefs.bin")).values, backedUp);
    }
}

TEST_F(FilePreferenceStoreTest, SetsADamagedFileAsideAndStartsEmptyWithoutBackup) {
    for (const Damage& damage : DamagedFiles()) {
        SCOPED_TRACE(damage.name);
        TempFolder caseFolder;
        WriteWholeFile(caseFolder.path() / "prefs.bin", damage.bytes);
        logLines.clear();
        {
            FilePreferenceStore store(caseFolder.path());
            EXPECT_TRUE(store.snapshot().empty());
            store.writeInt("isfirstrun", 0);
        }
        std::vector<std::string> setAside = caseFolder.namesStartingWith("prefs.bin.corrupt-");
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_EQ(ReadWholeFile(caseFolder.path() / setAside[0]), damage.bytes);
        EXPECT_TRUE(logged("unreadable") && logged(setAside[0]));
        EXPECT_TRUE(logged("starting with an empty store"));
        EXPECT_EQ(FilePreferenceStore(caseFolder.path()).readInt("isfirstrun"), 0) << "works on as usual";
    }
}

TEST_F(FilePreferenceStoreTest, SetsADamagedBackupAsideToo) {
    WriteWholeFile(storeFile(), "garbage");
    WriteWholeFile(backupFile(), "more garbage");
    EXPECT_TRUE(open()->snapshot().empty());
    // The two prefixes do not overlap: a name beginning "prefs.bin.bak." does not begin
    // "prefs.bin.corrupt-", so each count sees its own file.
    EXPECT_EQ(folder.namesStartingWith("prefs.bin.corrupt-").size(), 1u);
    EXPECT_EQ(folder.namesStartingWith("prefs.bin.bak.corrupt-").size(), 1u);
    EXPECT_TRUE(logged("the backup") && logged("unreadable too") && logged("starting with an empty store"));
}

TEST_F(FilePreferenceStoreTest, RestoresFromTheBackupWhenTheStoreFileIsMissing) {
    // A missing store file does not mean a first start when a backup exists: its values are taken
    // over, and with no damaged file there is nothing to set aside.
    WriteWholeFile(backupFile(), EncodeStoreFile({{"completedlevel", 8}}));
    EXPECT_EQ(open()->readInt("completedlevel"), 8);
    EXPECT_TRUE(logged("is missing") && logged("restored 1 keys"));
}

TEST_F(FilePreferenceStoreTest, SetsAsideWhatIsNoFileWithoutHanging) {
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "fifo" : "folder");
        TempFolder caseFolder;
        std::filesystem::path file = caseFolder.path() / "prefs.bin";
        if (fifo) {
            // Opening a FIFO for reading normally blocks until someone opens it for writing.
            // Nobody does here, so a store that simply opened the path would never return from its
            // constructor.
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(file);
        }
        logLines.clear();
        {
            FilePreferenceStore store(caseFolder.path());
            store.writeInt("soundon", 1);
        }
        EXPECT_TRUE(logged("not a regular file"));
        EXPECT_EQ(caseFolder.namesStartingWith("prefs.bin.corrupt-").size(), 1u);
        EXPECT_EQ(FilePreferenceStore(caseFolder.path()).readInt("soundon"), 1);
    }
}

TEST_F(FilePreferenceStoreTest, TwoDamagedStartsInOneSecondKeepBothFiles) {
    WriteWholeFile(storeFile(), "first");
    // The temporary store is closed by the end of this statement, so the next line overwrites a
    // file that no store is using.
    open();
    WriteWholeFile(storeFile(), "second");
    open();
    std::vector<std::string> setAside = folder.namesStartingWith("prefs.bin.corrupt-");
    ASSERT_EQ(setAside.size(), 2u);
    // Either order is accepted, because the names need not sort by time. What counts is that the
    // second start chose another name and did not overwrite the first file.
    std::string contents =
        ReadWholeFile(folder.path() / setAside[0]) + "|" + ReadWholeFile(folder.path() / setAside[1]);
    EXPECT_TRUE(contents == "first|second" || contents == "second|first") << contents;
}

// Any damage at all opens a usable store: randomly mutated files never crash the start.
TEST_F(FilePreferenceStoreTest, OpensRandomlyMutatedFiles) {
    const std::string good =
        EncodeStoreFile({{"a", 1}, {"level_puzzlewords", "кот&дом"}, {"level_placedtiles", "0&1&2"}});
    std::mt19937 random(99);
    for (int round = 0; round < 60; ++round) {
        std::string bytes = good;
        // An edit may hit the same place twice or put back the byte that was there, so a round can
        // leave the file valid. That is why the test asks just for a usable store and not for
        // particular values.
        for (int edit = 0; edit < 3; ++edit) bytes[random() % bytes.size()] = static_cast<char>(random());
        // Odd rounds also cut the file to between 0 and size - 1 bytes. The cut comes after the
        // edits, so the remainder by bytes.size() never divides by zero.
        if (round % 2) bytes.resize(random() % bytes.size());
        TempFolder caseFolder;
        WriteWholeFile(caseFolder.path() / "prefs.bin", bytes);
        FilePreferenceStore store(caseFolder.path());
        store.writeInt("after", round);
        store.flush();
        EXPECT_EQ(store.readInt("after"), round);
    }
}

}  // namespace
}  // namespace wordfill
