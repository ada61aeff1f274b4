#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordfill {

// The words a screen reader speaks for the game, in the interface language of the active table
// (English before any table). Rows and squares are counted from 1, as a player counts them.
namespace screen_reader_texts {

// One row of the board as a sighted player sees it: a letter per square, none for a blank one.
using BoardRow = std::vector<std::optional<std::string>>;

// "Level 3. Row 1: S, blank, D. Row 2: ..."
std::string Level(int level, const std::vector<BoardRow>& rows);
std::string PickedUp(std::string_view letter);
std::string Placed(std::string_view letter, int row, int square);
std::string Returned(std::string_view letter);
std::string WordCompleted(std::string_view word);
std::string LevelCompleted();
std::string StarBonus(int secondsLeft);
std::string StarBonusOver();
// The row the stars of the star bonus lie on.
std::string StarRow(int row);
std::string Coins(int coins);
// A hint showing the letter of a square.
std::string Hint(std::string_view letter, int row, int square);

// The labels of the board's controls: a loose tile, a free square, a tile on the board.
std::string TileLabel(std::string_view letter);
std::string SquareLabel(int row, int square);
std::string PlacedTileLabel(std::string_view letter, int row, int square);

// The label of a button by its tap name (a text the button may not show, such as the gear's or a
// close button's); none for a button the table does not know.
std::optional<std::string> ButtonLabel(std::string_view tapName);

// The BCP 47 code of the active table's language ("ru", "en", ...).
std::string LanguageCode();

// `pattern` with each "{name}" replaced by its value; an unknown name stays as written.
std::string Fill(std::string_view pattern,
                 const std::vector<std::pair<std::string_view, std::string>>& values);

}  // namespace screen_reader_texts
}  // namespace wordfill
