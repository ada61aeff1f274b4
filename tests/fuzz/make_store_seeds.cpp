// Writes the seed corpora of the store_file, store_journal and store_disk fuzz targets with the
// real encoders, so that the fuzzers start from files the game writes:
//   build-fuzz/tests/fuzz/make_store_seeds tests/fuzz/corpus
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <climits>
#include <string>

#include "fuzz/StoreFuzzInput.h"
#include "platform/StoreFileFormat.h"
#include "platform/StoreJournalFormat.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using wordfill::StoreValue;
using wordfill::StoreValues;
using wordfill::fuzz::PlantedKind;

// The folder must exist before the call, because the stream creates files but not folders.
// Truncating lets a second run replace a seed whole, and writing by length keeps NUL bytes inside
// the encoded data.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
}

// About what the game keeps in the middle of a level.
StoreValues GameLike() {
    // Lists are stored as one text joined with '&', next to plain integers. The entries agree with
    // each other: completedlevel is 56 while level 57 is open, and the eight letters have eight
    // sequence numbers, 0 to 7 in mixed order.
    return {{"isfirstrun", 0},
            {"key_curent_currency", 345},
            {"level_number", 57},
            {"level_boardsize", 1},
            {"level_completed", 0},
            {"level_puzzlewords", "кошка&собака&дом"},
            {"level_unvisibles", "0&1&0&1&1&0&0&1&0&1&1&0&1&0&0&1"},
            {"level_randomsequenceprep", "3&7&1&0&5&2&6&4"},
            {"level_letters", "к&ш&а&с&б&д&л&е"},
            {"level_placedtiles", "0&1&2&1&0&3"},
            {"soundon", 1},
            {"musicon", 1},
            {"completedlevel", 56},
            {"stat_hints_12", 2}};
}

// Each entry sits on an edge of the format: an empty key, an empty text, both ends of the 32-bit
// range, line breaks, non-ASCII text and a length above 255. The s suffix matters, since "a\0b"s
// keeps all three bytes where a plain C string would end after the first.
StoreValues Tricky() {
    return {{"", 7},
            {"nul"s + '\0' + "key", "a\0b"s},
            {"min", INT32_MIN},
            {"max", INT32_MAX},
            {"empty", ""},
            {"lines", "one\ntwo\r\n"},
            {"ключ", "значение"},
            {"long", std::string(300, 'x')}};
}

// A journal over `storeFile` as a game in a level leaves it: a few moves, a word, a removed key.
std::string JournalOver(const std::string& storeFile) {
    using wordfill::StoreChanges;
    using wordfill::StoreValue;
    // The header carries an identifier computed from the store file's bytes, so the journal
    // belongs to exactly that encoding. It has to come first, as the records are appended behind
    // it.
    std::string journal = wordfill::EncodeStoreJournalHeader(wordfill::StoreFileIdOf(storeFile));
    wordfill::AppendStoreJournalRecord(journal, StoreChanges{{"level_placedtiles", StoreValue("0&1&2&1&0&3&2"s)}});
    // Two keys change in one record: the money goes from 345 to 350 together with the move, and
    // the placed-tiles text again grows by one number.
    wordfill::AppendStoreJournalRecord(journal, StoreChanges{{"key_curent_currency", StoreValue(350)},
                                                             {"level_placedtiles", StoreValue("0&1&2&1&0&3&2&2"s)}});
    // An empty optional in place of a value stands for removing the key, here one that GameLike()
    // had set.
    wordfill::AppendStoreJournalRecord(journal, StoreChanges{{"level_completed", StoreValue(1)},
                                                             {"stat_hints_12", std::nullopt}});
    return journal;
}

}  // namespace

int main(int argc, char** argv) {
    // One folder, never an option: a word like --help must not become a folder in the tree.
    const auto usage = [](FILE* to) {
        std::fprintf(to, "usage: %s CORPUS_FOLDER\n  writes %s into CORPUS_FOLDER/<target>/\n", "make_store_seeds",
                     "the seed corpora of store_file, store_disk and store_journal");
    };
    // Help is tested before the check below, which refuses anything starting with a dash and would
    // otherwise turn --help into an error.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    // The count is tested first, so argv[1] is read only when it is there. An empty name is
    // refused too: joined with "store_file" it would give a relative path and put the folders into
    // the working directory.
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        usage(stderr);
        return 2;
    }
    const fs::path corpus = argv[1];
    // Missing parent folders are made as well, and folders left from an earlier run are accepted.
    fs::create_directories(corpus / "store_file");
    fs::create_directories(corpus / "store_disk");
    fs::create_directories(corpus / "store_journal");
    // Encoded once and reused below, so that the journal's identifier and the planted store files
    // come from the same bytes.
    const std::string game = wordfill::EncodeStoreFile(GameLike());
    const std::string tricky = wordfill::EncodeStoreFile(Tricky());
    const std::string empty = wordfill::EncodeStoreFile({});
    Write(corpus / "store_file" / "empty_store", empty);
    Write(corpus / "store_file" / "one_integer", wordfill::EncodeStoreFile({{"level_number", 1}}));
    Write(corpus / "store_file" / "game_in_a_level", game);
    Write(corpus / "store_file" / "tricky_keys_and_texts", tricky);
    const std::string journal = JournalOver(game);
    Write(corpus / "store_journal" / "empty_journal", wordfill::EncodeStoreJournalHeader(wordfill::StoreFileIdOf(game)));
    Write(corpus / "store_journal" / "game_in_a_level", journal);
    // Without its last five bytes the final record is incomplete, while the header and the earlier
    // records stay whole, like a write that was cut short.
    Write(corpus / "store_journal" / "torn_tail", journal.substr(0, journal.size() - 5));
    // This header is bound to the empty store, not to the game or tricky files it is planted
    // beside in journal_resealed_over_the_store_file.
    std::string tricky_journal = wordfill::EncodeStoreJournalHeader(wordfill::StoreFileIdOf(empty));
    wordfill::AppendStoreJournalRecord(tricky_journal, {{"", StoreValue(INT32_MIN)},
                                                         {"nul"s + '\0' + "key", StoreValue("a\0b"s)},
                                                         {"ключ", StoreValue("значение"s)}});
    Write(corpus / "store_journal" / "tricky_keys_and_texts", tricky_journal);

    using K = PlantedKind;
    // One starting state of the store's folder. The two arrays run in parallel: kinds[i] says what
    // is put at name i, and files[i] holds its bytes, left empty for links, pipes and folders. In
    // the table index 0 is the store file and index 4 the journal.
    struct Seed {
        const char* name;
        PlantedKind kinds[wordfill::fuzz::kPlantedNameCount];
        std::string files[wordfill::fuzz::kPlantedNameCount];
    };
    // Rows may give fewer texts than names; torn_store_file lists four and the remaining strings
    // start out empty. Damage is made by cutting: half a file, its first 30 bytes, or substr(1),
    // which drops the first byte and shifts all the others by one.
    const Seed seeds[] = {
        {"as_the_game_leaves_it", {K::File, K::File, K::Nothing, K::Nothing, K::Nothing, K::Nothing}, {game, game, "", "", "", ""}},
        {"first_start", {K::Nothing, K::Nothing, K::Nothing, K::Nothing, K::Nothing, K::Nothing}, {"", "", "", "", "", ""}},
        {"torn_store_file",
         {K::File, K::File, K::Nothing, K::Nothing, K::Nothing, K::Nothing},
         {game.substr(0, game.size() / 2), game, "", ""}},
        {"both_damaged",
         {K::File, K::File, K::Nothing, K::Nothing, K::Nothing, K::Nothing},
         {game.substr(0, 30), tricky.substr(1), "", "", "", ""}},
        {"left_over_temporary_files",
         {K::File, K::File, K::File, K::File, K::Nothing, K::Nothing},
         {game, game, tricky.substr(0, tricky.size() / 2), game.substr(0, 9)}},
        {"resealed_damage", {K::ResealedFile, K::File, K::Nothing, K::Nothing, K::Nothing, K::Nothing}, {tricky, game, "", "", "", ""}},
        {"links_planted",
         {K::File, K::LinkToAnotherFile, K::LinkToAnotherFile, K::LinkToAnotherFile, K::Nothing, K::Nothing},
         {game, "", "", "", "", ""}},
        {"store_file_is_a_link", {K::LinkToAnotherFile, K::File, K::Nothing, K::Nothing, K::Nothing, K::Nothing}, {"", game, "", "", "", ""}},
        {"folders_in_the_way",
         {K::File, K::FolderWithAFile, K::FolderWithAFile, K::EmptyFolder, K::Nothing, K::Nothing},
         {game, "", "", "", "", ""}},
        {"store_file_is_a_fifo", {K::Fifo, K::File, K::Nothing, K::Nothing, K::Nothing, K::Nothing}, {"", game, "", "", "", ""}},
        {"dangling_store_link",
         {K::DanglingLink, K::File, K::DanglingLink, K::Nothing, K::Nothing, K::Nothing},
         {"", tricky, "", "", "", ""}},
        {"killed_in_a_level",
         {K::File, K::File, K::Nothing, K::Nothing, K::File, K::Nothing},
         {game, game, "", "", journal, ""}},
        {"killed_with_a_torn_journal",
         {K::File, K::File, K::Nothing, K::Nothing, K::File, K::File},
         {game, game, "", "", journal.substr(0, journal.size() - 5), journal.substr(0, 30)}},
        {"journal_resealed_over_the_store_file",
         {K::File, K::File, K::Nothing, K::Nothing, K::ResealedFile, K::Nothing},
         {game, tricky, "", "", tricky_journal, ""}},
        {"journal_over_the_backup",
         {K::File, K::File, K::Nothing, K::Nothing, K::File, K::Nothing},
         {tricky, game, "", "", journal, ""}},
        {"journal_is_a_link",
         {K::File, K::File, K::Nothing, K::Nothing, K::LinkToAnotherFile, K::FolderWithAFile},
         {game, game, "", "", "", ""}},
        {"journal_is_a_fifo", {K::File, K::Nothing, K::Nothing, K::Nothing, K::Fifo, K::Nothing}, {game, "", "", "", "", ""}},
    };
    // These seeds are not store files themselves: StoreDiskInput packs a row's kinds and contents
    // into the single input that describes the whole folder.
    for (const Seed& seed : seeds) {
        Write(corpus / "store_disk" / seed.name, wordfill::fuzz::StoreDiskInput(seed.kinds, seed.files));
    }
    return 0;
}
