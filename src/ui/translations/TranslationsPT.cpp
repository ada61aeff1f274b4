/*
 * Supplies the Portuguese wording for the game's pages, the help for new players and the
 * screen-reader messages. Each method only hands back a view of a literal, so it costs no
 * allocation, depends on no earlier call and leaves nothing to release. Where a text needs a value
 * from the game, the literal holds a named marker in braces and returns it untouched. Where a
 * figure is a rule of the game, such as a price, it is typed into the sentence. The macro in the
 * class body declares the methods, so adding, renaming or removing one there calls for the same
 * step here.
 */
#include "ui/translations/TranslationsPT.h"

namespace wordfill {

// The credit is one text with a newline inside. Code that draws it must handle two lines, the
// second being the untranslated studio name.
std::string_view TranslationsPT::DevelopedQuillmoor() const { return "Desenvolvido por\nQUILLMOOR STUDIOS"; }
std::string_view TranslationsPT::Play() const { return "jogar"; }
std::string_view TranslationsPT::Level() const { return "nível"; }
std::string_view TranslationsPT::Hint() const { return "dica"; }
std::string_view TranslationsPT::Hints() const { return "dicas"; }
// Masculine, in agreement with "nível", the word returned by Level.
std::string_view TranslationsPT::LevelCompleted() const { return "Concluído!"; }
std::string_view TranslationsPT::Settings() const { return "Configurações"; }
std::string_view TranslationsPT::Sound() const { return "Som"; }
std::string_view TranslationsPT::Music() const { return "Música"; }
std::string_view TranslationsPT::Contact() const { return "Contato"; }
std::string_view TranslationsPT::Next() const { return "Próximo"; }
std::string_view TranslationsPT::Shop() const { return "Loja de moedas"; }
std::string_view TranslationsPT::Video() const { return "vídeo"; }
// The line break is built into the label. Video returns the noun alone, so the two texts are not
// interchangeable.
std::string_view TranslationsPT::WatchVideo() const { return "Assistir\nvídeo"; }
std::string_view TranslationsPT::Share() const { return "compartilhar"; }
std::string_view TranslationsPT::FreeCoins() const { return "moedas grátis"; }
std::string_view TranslationsPT::Coins() const { return "moedas"; }
std::string_view TranslationsPT::NewMedalEarned() const { return "Nova medalha conquistada!"; }
// The rank is a noun followed by its step, so the name needs no gender agreement with "medalha".
// Each of the fifteen combinations is a separate literal with its number already in place.
std::string_view TranslationsPT::Bronze1() const { return "Bronze 1"; }
std::string_view TranslationsPT::Bronze2() const { return "Bronze 2"; }
std::string_view TranslationsPT::Bronze3() const { return "Bronze 3"; }
std::string_view TranslationsPT::Silver1() const { return "Prata 1"; }
std::string_view TranslationsPT::Silver2() const { return "Prata 2"; }
std::string_view TranslationsPT::Silver3() const { return "Prata 3"; }
std::string_view TranslationsPT::Gold1() const { return "Ouro 1"; }
std::string_view TranslationsPT::Gold2() const { return "Ouro 2"; }
std::string_view TranslationsPT::Gold3() const { return "Ouro 3"; }
std::string_view TranslationsPT::Master1() const { return "Mestre 1"; }
std::string_view TranslationsPT::Master2() const { return "Mestre 2"; }
std::string_view TranslationsPT::Master3() const { return "Mestre 3"; }
std::string_view TranslationsPT::King1() const { return "Rei 1"; }
std::string_view TranslationsPT::King2() const { return "Rei 2"; }
std::string_view TranslationsPT::King3() const { return "Rei 3"; }
std::string_view TranslationsPT::HowToPlay() const { return "Como jogar"; }
std::string_view TranslationsPT::HowToPlayDescription() const {
    return "Arraste as letras e encontre as palavras certas";
}
std::string_view TranslationsPT::Easy() const { return "Fácil"; }
std::string_view TranslationsPT::Normal() const { return "Normal"; }
std::string_view TranslationsPT::Hard() const { return "Difícil"; }
std::string_view TranslationsPT::GameLanguage() const { return "Idioma do jogo"; }
std::string_view TranslationsPT::SystemLanguage() const { return "Idioma do sistema"; }
std::string_view TranslationsPT::Difficulty() const { return "Dificuldade"; }
std::string_view TranslationsPT::Rewards() const { return "Recompensas"; }
std::string_view TranslationsPT::ChangeBackgrounds() const { return "Tema"; }
std::string_view TranslationsPT::FollowFacebook() const { return "Siga-nos no Facebook"; }
// The interval of 3 games is written out in the text, so it will not follow a change to the value
// in the game.
std::string_view TranslationsPT::ChangeEveryXGames() const { return "Mudar a cada 3 jogos"; }
std::string_view TranslationsPT::ChangeEveryDay() const { return "Mudar todo dia"; }
// Separates the language of the app from that of the puzzle words and sends the player to "idioma
// do jogo", the text of GameLanguage. The two have to be reworded together.
std::string_view TranslationsPT::SystemLanguageExplanation() const {
    return "Altere o idioma deste app. Para alterar o idioma das palavras do jogo, altere o idioma do jogo";
}
// Has the same wording as HowToPlay but does not call it, so both literals need the same edit to
// stay equal.
std::string_view TranslationsPT::Instructions() const { return "Como jogar"; }
// The closing "dica" is the word returned by Hint. It opens the second piece, and the space at the
// end of the first keeps it apart from "uma".
std::string_view TranslationsPT::InstructionsExplanation() const {
    return "Arraste as peças para os espaços vazios para formar palavras na horizontal. Se travar, use uma "
           "dica.";
}
std::string_view TranslationsPT::RateTitle() const { return "Está gostando do jogo?"; }
std::string_view TranslationsPT::RateMessage() const { return "Por favor, avalie nosso app"; }
std::string_view TranslationsPT::RateConfirmation() const { return "Avaliar"; }
std::string_view TranslationsPT::RateLater() const { return "Mais tarde"; }

// The texts that explain the game to a first-time player, and the video stand-in's texts.
std::string_view TranslationsPT::AdBadge() const { return "anúncio"; }
// Ends its first piece with a newline, so the remark about the computer version begins a new line
// and no joining space is needed.
std::string_view TranslationsPT::AdStandIn() const {
    return "Isto substitui um vídeo com recompensa.\n"
           "A versão para computador não mostra anúncios reais.";
}
// With {n} set to 8 the text reads "Termina em 8 s". The abbreviation stays the same for one
// second and for several.
std::string_view TranslationsPT::AdSecondsLeft() const { return "Termina em {n} s"; }
std::string_view TranslationsPT::AdSkip() const { return "pular"; }
std::string_view TranslationsPT::StarBonusTitle() const { return "Bônus de estrelas"; }
// Sets out the bonus in fixed numbers: up to 50 seconds for the row and 3 coins per star, so three
// stars bring 9 by this text. The last sentence refers to a bar that shows the time left, so it
// depends on that bar being on the screen.
std::string_view TranslationsPT::StarBonusExplanation() const {
    return "Complete a linha com as estrelas em até 50 segundos: cada estrela vale 3 moedas. "
           "A barra mostra o tempo que resta.";
}
std::string_view TranslationsPT::GotIt() const { return "Entendi"; }
// In Portuguese both the verb and the noun change with the number. This is the singular pair,
// "falta 1 nível".
std::string_view TranslationsPT::LevelsToGoOne() const { return "falta {n} nível"; }
// The plural pair, "faltam 4 níveis". The many form is the same text because Portuguese does not
// treat small numbers separately, so the two methods should be edited together.
std::string_view TranslationsPT::LevelsToGoFew() const { return "faltam {n} níveis"; }
std::string_view TranslationsPT::LevelsToGoMany() const { return "faltam {n} níveis"; }
std::string_view TranslationsPT::HowToPlayLocks() const {
    return "Uma linha com todas as letras certas é "
           "uma palavra: as peças se fixam e ficam verdes.";
}
// The price comes at the end of the sentence here. The first piece breaks off after "letra", and
// the space before its closing quote keeps that word apart from "certa".
std::string_view TranslationsPT::HowToPlayHint() const {
    return "Travou? A dica mostra a letra "
           "certa de um espaço vazio por 60 moedas.";
}
// The levels 5, 10 and 20 are examples that continue with "e adiante", so the text does not list
// all the medal levels. The 15 coins for a video are an exact figure and have to match what is
// paid out.
std::string_view TranslationsPT::HowToPlayMedals() const {
    return "Medalhas nos níveis 5, 10, 20 e adiante dão "
           "moedas. Com moedas você compra dicas; um vídeo dá mais 15.";
}
std::string_view TranslationsPT::Back() const { return "voltar"; }

// The accessibility page.
std::string_view TranslationsPT::Accessibility() const { return "Acessibilidade"; }
std::string_view TranslationsPT::TapToPlace() const { return "Tocar e pôr"; }
std::string_view TranslationsPT::SoundVolume() const { return "Nível do som"; }
std::string_view TranslationsPT::MusicVolume() const { return "Nível da música"; }
std::string_view TranslationsPT::Haptics() const { return "Vibração"; }
// Shape cues and calm motion.
std::string_view TranslationsPT::ShapeCues() const { return "Marcas de forma"; }
std::string_view TranslationsPT::CalmMotion() const { return "Menos animação"; }

// The larger-text row of the accessibility page.
std::string_view TranslationsPT::LargerText() const { return "Texto maior"; }

// What a screen reader is told in the browser edition.
std::string_view TranslationsPT::ReaderLevel() const { return "Nível {n}."; }
std::string_view TranslationsPT::ReaderRow() const { return "Linha {n}: {letters}."; }
std::string_view TranslationsPT::ReaderBlank() const { return "vazio"; }
std::string_view TranslationsPT::ReaderTile() const { return "Letra {letter}"; }
std::string_view TranslationsPT::ReaderSquare() const { return "Linha {row}, casa {square}"; }
std::string_view TranslationsPT::ReaderPlaced() const { return "{letter}: linha {row}, casa {square}."; }
// Feminine, because the marker stands for a letter ("letra"): K gives "K apanhada."
std::string_view TranslationsPT::ReaderPickedUp() const { return "{letter} apanhada."; }
std::string_view TranslationsPT::ReaderReturned() const { return "{letter} voltou para baixo do tabuleiro."; }
std::string_view TranslationsPT::ReaderWordCompleted() const { return "Palavra {word} completa."; }
std::string_view TranslationsPT::ReaderStarBonus() const { return "Bónus de estrelas: faltam {n} segundos."; }
std::string_view TranslationsPT::ReaderStarRow() const { return "Estrelas na linha {n}."; }
std::string_view TranslationsPT::ReaderStarBonusOver() const { return "O bónus de estrelas terminou."; }
std::string_view TranslationsPT::ReaderCoins() const { return "Moedas: {n}."; }
// The markers are told apart by name, which lets a translation place them in the order its grammar
// needs. K, row 2 and square 3 give "Dica: K para a linha 2, casa 3."
std::string_view TranslationsPT::ReaderHint() const { return "Dica: {letter} para a linha {row}, casa {square}."; }
std::string_view TranslationsPT::ReaderClose() const { return "fechar"; }
std::string_view TranslationsPT::ReaderVideo() const { return "vídeo por moedas"; }

}  // namespace wordfill
