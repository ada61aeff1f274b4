/*
 * Holds everyday English words of three to six letters in four constant tables, one per length,
 * and hands out a table as a list of strings. The lookup picks the table by the length asked for
 * and copies it, so a caller may shuffle or shorten its list without touching the tables or
 * another caller's list. The tables do not change while the program runs, so there is nothing to
 * set up and no order of calls to keep. The code does not check the entries: length, order and
 * uniqueness rest on whoever edits a table.
 */
#include <cstddef>

#include "levels/words/WordTables.h"

namespace wordfill {
namespace {

// Everyday English words a casual player knows, each accepted by the American English spelling
// dictionary; the board shows them in upper case.
const char* const kEnglish3[] = {
    "age", "air", "arm", "art", "ask", "bag", "bar", "bat", "bay", "bed", "bee", "big", "bit", "box",
    "boy", "bug", "bus", "buy", "can", "cap", "car", "cat", "cow", "cry", "cup", "cut", "dad", "day",
    "dig", "dog", "dry", "ear", "eat", "egg", "end", "eye", "fan", "far", "fat", "few", "fly", "fog",
    "fox", "fun", "gas", "hat", "hen", "hit", "hot", "ice", "ink", "jam", "jar", "jet", "job", "joy",
    "key", "kid", "leg", "lid", "lie", "lip", "lot", "map", "mom", "mud", "net", "new", "nut", "oak",
    "oil", "old", "one", "owl", "pan", "pay", "pen", "pet", "pie", "pig", "pin", "pot", "rat", "red",
    "rug", "run", "sad", "sea", "sit", "six", "sky", "son", "sun", "tea", "ten", "tie", "toe", "top",
    "toy", "two", "van", "way", "web", "wet", "win", "yes", "zoo",
};

// A word is found by the table it stands in, not by its own size. If "bread" were put here, it
// would be returned to callers asking for four letters. The list is handed out in exactly the
// order written here, so the alphabetical order promised in the header has to be kept by hand.
const char* const kEnglish4[] = {
    "also", "army", "aunt", "away", "baby", "back", "bake", "ball", "band", "bank", "barn", "bath", "bean",
    "bear", "beef", "beer", "bell", "belt", "best", "bike", "bill", "bird", "bite", "blow", "blue", "boat",
    "body", "bone", "book", "boot", "born", "boss", "bowl", "bull", "burn", "cake", "call", "calm", "camp",
    "card", "care", "cash", "cave", "chef", "chin", "chip", "city", "clay", "club", "coat", "coin", "cold",
    "come", "cook", "cool", "corn", "crab", "cute", "dark", "date", "deep", "deer", "desk", "dish", "doll",
    "door", "down", "draw", "drop", "drum", "duck", "east", "easy", "even", "face", "fair", "fall", "farm",
    "fast", "feel", "feet", "film", "find", "fine", "fire", "fish", "five", "flag", "food", "foot", "fork",
    "four", "free", "frog", "full", "game", "gate", "gift", "girl", "give", "glad", "glue", "goal", "goat",
    "gold", "golf", "good", "grow", "hair", "half", "hall", "hand", "hard", "head", "heat", "help", "hero",
    "hide", "high", "hill", "hole", "home", "hope", "horn", "hour", "huge", "idea", "iron", "jazz", "joke",
    "jump", "keep", "kick", "kind", "king", "kiss", "kite", "knee", "know", "lady", "lake", "lamb", "lamp",
    "land", "leaf", "left", "life", "like", "line", "lion", "loaf", "lock", "long", "look", "lost", "loud",
    "love", "luck", "mail", "make", "mask", "meal", "meat", "meet", "menu", "milk", "mind", "mine", "miss",
    "mood", "moon", "move", "nail", "name", "neck", "nest", "news", "nice", "nine", "noon", "nose", "note",
    "oven", "page", "pain", "pair", "palm", "park", "path", "pear", "pine", "pink", "pipe", "plan", "play",
    "poem", "pond", "pony", "pool", "poor", "pork", "pull", "push", "race", "rain", "read", "rest", "rice",
    "rich", "ride", "ring", "road", "rock", "roll", "roof", "room", "root", "rope", "rose", "safe", "sail",
    "salt", "sand", "save", "seat", "seed", "ship", "shoe", "shop", "show", "sick", "sign", "silk", "sing",
    "size", "skin", "slow", "snow", "soap", "sock", "sofa", "soft", "song", "soup", "spot", "star", "stay",
    "step", "stop", "suit", "swim", "tail", "take", "talk", "tall", "tank", "tape", "taxi", "team", "tent",
    "test", "thin", "time", "tiny", "tire", "toad", "tool", "town", "tree", "trip", "true", "tuna", "turn",
    "twin", "vase", "wait", "walk", "wall", "want", "warm", "wash", "week", "well", "west", "wife", "wild",
    "wind", "wine", "wing", "wish", "wolf", "wood", "word", "work", "yard", "year", "zero",
};

// A new word goes where its first differing letter puts it: "bingo" would stand between "berry"
// and "black", since e comes before i and i before l. No count has to be changed, because the
// array takes its size from the words listed.
const char* const kEnglish5[] = {
    "about", "actor", "alarm", "album", "angel", "angry", "ankle", "apple", "apron", "arrow", "bacon",
    "badge", "baker", "beach", "beard", "belly", "bench", "berry", "black", "blade", "blind", "block",
    "blood", "bloom", "board", "bored", "brain", "brake", "brave", "bread", "break", "brick", "bride",
    "brown", "brush", "build", "cabin", "camel", "candy", "canoe", "chain", "chair", "chalk", "charm",
    "cheek", "chess", "chest", "chick", "child", "choir", "clean", "cliff", "climb", "clock", "cloth",
    "cloud", "clown", "coach", "coast", "color", "couch", "cough", "crane", "crazy", "cream", "crowd",
    "crown", "dairy", "daisy", "dance", "diary", "dirty", "dough", "dream", "dress", "drink", "drive",
    "eagle", "early", "earth", "eight", "elbow", "empty", "enjoy", "fairy", "feast", "fence", "field",
    "fifty", "fight", "flame", "float", "flood", "floor", "flour", "forty", "fresh", "frost", "fruit",
    "funny", "ghost", "giant", "glass", "globe", "glove", "goose", "grain", "grape", "grass", "great",
    "green", "grill", "guard", "guest", "guide", "happy", "heart", "heavy", "hello", "hobby", "honey",
    "horse", "hotel", "house", "human", "jeans", "jelly", "jewel", "juice", "knife", "laser", "laugh",
    "learn", "lemon", "light", "lucky", "lunch", "magic", "maple", "mayor", "medal", "melon", "metal",
    "model", "money", "month", "motor", "mouse", "mouth", "movie", "music", "night", "noise", "north",
    "nurse", "ocean", "olive", "onion", "opera", "order", "paint", "panda", "paper", "party", "pasta",
    "peace", "peach", "pearl", "pedal", "penny", "phone", "photo", "piano", "piece", "pilot", "pizza",
    "plane", "plant", "plate", "porch", "price", "prize", "proud", "puppy", "purse", "queen", "quick",
    "quiet", "quilt", "radio", "ready", "rhyme", "rider", "right", "river", "roast", "robin", "robot",
    "round", "route", "salad", "sauce", "scarf", "score", "seven", "shape", "shark", "sharp", "sheep",
    "sheet", "shelf", "shell", "shirt", "shore", "short", "silly", "skate", "skirt", "sleep", "slice",
    "smell", "smile", "smoke", "snack", "snake", "sound", "south", "space", "spice", "spoon", "sport",
    "spray", "stamp", "start", "steak", "steel", "stick", "stone", "stool", "storm", "story", "stove",
    "straw", "sugar", "sunny", "sweet", "swing", "table", "teeth", "three", "thumb", "tiger", "toast",
    "today", "tooth", "torch", "touch", "towel", "tower", "train", "trick", "truck", "trunk", "tulip",
    "uncle", "video", "villa", "visit", "voice", "waist", "watch", "water", "whale", "wheat", "wheel",
    "white", "woman", "world", "write", "wrong", "yacht", "young", "zebra",
};

// The fixed English opening levels spell out their own words, such as "summer" and "candle", so
// removing a word here leaves those rows as they are.
const char* const kEnglish6[] = {
    "aboard", "afraid", "almond", "always", "animal", "answer", "artist", "asleep", "autumn", "bakery",
    "banana", "basket", "battle", "beauty", "bitter", "bottle", "bottom", "branch", "breath", "breeze",
    "bridge", "bright", "broken", "bubble", "bucket", "burger", "butter", "button", "camera", "candle",
    "carpet", "carrot", "castle", "cattle", "celery", "center", "cereal", "cheese", "cherry", "church",
    "circle", "circus", "clever", "coffee", "collar", "cookie", "corner", "cotton", "couple", "cousin",
    "dancer", "danger", "desert", "dinner", "doctor", "dollar", "donkey", "double", "dragon", "drawer",
    "driver", "eleven", "energy", "engine", "family", "famous", "farmer", "father", "finger", "flight",
    "flower", "forest", "friend", "frozen", "future", "galaxy", "garage", "garden", "garlic", "gentle",
    "ginger", "golden", "ground", "guitar", "hammer", "handle", "health", "heaven", "helmet", "hockey",
    "insect", "inside", "island", "jacket", "jungle", "kettle", "kitten", "ladder", "lesson", "letter",
    "listen", "little", "lizard", "lovely", "magnet", "marble", "market", "master", "meadow", "memory",
    "middle", "minute", "mirror", "modern", "moment", "monkey", "mother", "muffin", "museum", "napkin",
    "nature", "needle", "nephew", "number", "office", "orange", "oyster", "palace", "parade", "parent",
    "parrot", "peanut", "pencil", "people", "pepper", "person", "pickle", "picnic", "pillow", "planet",
    "player", "pocket", "police", "potato", "powder", "prince", "puppet", "purple", "puzzle", "rabbit",
    "racket", "recipe", "ribbon", "riddle", "rocket", "rubber", "saddle", "safety", "sailor", "salmon",
    "school", "screen", "season", "secret", "shadow", "shower", "silent", "silver", "simple", "singer",
    "sister", "smooth", "soccer", "spider", "spring", "square", "stream", "street", "strong", "summer",
    "sunset", "supper", "teapot", "temple", "tennis", "thirty", "throat", "ticket", "toilet", "tomato",
    "tongue", "travel", "turkey", "turtle", "twelve", "valley", "velvet", "violin", "wallet", "walnut",
    "window", "winner", "winter", "wizard", "wonder", "wooden", "writer", "yellow", "yogurt", "zipper",
};

// Takes the array by reference so that its size stays part of the type and the compiler can deduce
// N. As a plain pointer the array would lose its size, which would then have to be passed by hand
// and kept right. For the three-letter table N is 107.
template <size_t N>
std::vector<std::string> ToList(const char* const (&words)[N]) {
    // The range constructor makes one std::string from each pointer, reading up to the terminating
    // null, so the result owns its text and keeps the table's order. words + N is one past the
    // last entry and is not read. An entry must not be null.
    return std::vector<std::string>(words, words + N);
}

}  // namespace

// The argument is the number of letters in a word, not the number of words wanted. Each call
// constructs a string for every entry of the chosen table, so code that needs many words does
// better to keep the list than to call again for each word.
std::vector<std::string> EnglishWordsOfLength(int length) {
    switch (length) {
        case 3:
            return ToList(kEnglish3);
        case 4:
            return ToList(kEnglish4);
        case 5:
            return ToList(kEnglish5);
        case 6:
            return ToList(kEnglish6);
        // Lengths without a table, zero and negative ones included, give an empty list and no
        // error, so a caller has to check for emptiness before it picks a word by index.
        // Supporting a new length takes both a table and a case here.
        default:
            return {};
    }
}

}  // namespace wordfill
