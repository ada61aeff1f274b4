// Writes the seed corpora of the store_file and store_disk fuzz targets with the real encoder, so
// that the fuzzers start from files the game writes:
//   build-fuzz/tests/fuzz/make_store_seeds tests/fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/StoreFuzzInput.h"
#include "platform/StoreFileFormat.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using wordfill::StoreValues;
using wordfill::fuzz::PlantedKind;

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
}

// About what the game keeps in the middle of a level.
StoreValues GameLike() {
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    fs::create_directories(corpus / "store_file");
    fs::create_directories(corpus / "store_disk");
    const std::string game = wordfill::EncodeStoreFile(GameLike());
    const std::string tricky = wordfill::EncodeStoreFile(Tricky());
    const std::string empty = wordfill::EncodeStoreFile({});
    Write(corpus / "store_file" / "empty_store", empty);
    Write(corpus / "store_file" / "one_integer", wordfill::EncodeStoreFile({{"level_number", 1}}));
    Write(corpus / "store_file" / "game_in_a_level", game);
    Write(corpus / "store_file" / "tricky_keys_and_texts", tricky);

    using K = PlantedKind;
    struct Seed {
        const char* name;
        PlantedKind kinds[4];
        std::string files[4];
    };
    const Seed seeds[] = {
        {"as_the_game_leaves_it", {K::File, K::File, K::Nothing, K::Nothing}, {game, game, "", ""}},
        {"first_start", {K::Nothing, K::Nothing, K::Nothing, K::Nothing}, {"", "", "", ""}},
        {"torn_store_file",
         {K::File, K::File, K::Nothing, K::Nothing},
         {game.substr(0, game.size() / 2), game, "", ""}},
        {"both_damaged",
         {K::File, K::File, K::Nothing, K::Nothing},
         {game.substr(0, 30), tricky.substr(1), "", ""}},
        {"left_over_temporary_files",
         {K::File, K::File, K::File, K::File},
         {game, game, tricky.substr(0, tricky.size() / 2), game.substr(0, 9)}},
        {"resealed_damage", {K::ResealedFile, K::File, K::Nothing, K::Nothing}, {tricky, game, "", ""}},
        {"links_planted",
         {K::File, K::LinkToAnotherFile, K::LinkToAnotherFile, K::LinkToAnotherFile},
         {game, "", "", ""}},
        {"store_file_is_a_link", {K::LinkToAnotherFile, K::File, K::Nothing, K::Nothing}, {"", game, "", ""}},
        {"folders_in_the_way",
         {K::File, K::FolderWithAFile, K::FolderWithAFile, K::EmptyFolder},
         {game, "", "", ""}},
        {"store_file_is_a_fifo", {K::Fifo, K::File, K::Nothing, K::Nothing}, {"", game, "", ""}},
        {"dangling_store_link",
         {K::DanglingLink, K::File, K::DanglingLink, K::Nothing},
         {"", tricky, "", ""}},
    };
    for (const Seed& seed : seeds) {
        Write(corpus / "store_disk" / seed.name, wordfill::fuzz::StoreDiskInput(seed.kinds, seed.files));
    }
    return 0;
}
