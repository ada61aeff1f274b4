// The page's own texts (what the page says before, beside or instead of the game), in the page's
// language (the html element's lang), Russian where a language has none of its own.
(function () {
  "use strict";
  const texts = {
    ru: {
      loading: "Загрузка…",
      loadingBytes: "Загрузка… {done} из {total} КБ",
      failed: "Игра не загрузилась. Проверьте сеть и обновите страницу.",
      unsupportedTitle: "Игра не запускается в этом браузере",
      unsupportedText: "Этому браузеру не хватает WebGL 2, без которого игру не нарисовать.\n\n" +
        "Что сделать: откройте страницу в свежей версии Chrome, Firefox, Safari или Edge. Если браузер " +
        "свежий, включите в его настройках аппаратное ускорение и обновите страницу.",
      otherTabTitle: "Игра открыта в другой вкладке",
      otherTabText: "Играть можно только в одной вкладке, чтобы прогресс не потерялся.",
      playHere: "Играть здесь",
      movedTitle: "Игра продолжается в другой вкладке",
      movedText: "Прогресс сохранён. Эту вкладку можно закрыть.",
      turnTitle: "Поверните телефон",
      turnText: "Wordfill играется в вертикальном положении.",
    },
    en: {
      loading: "Loading…",
      loadingBytes: "Loading… {done} of {total} KB",
      failed: "The game did not load. Check the network and reload the page.",
      unsupportedTitle: "The game does not run in this browser",
      unsupportedText: "This browser lacks WebGL 2, which the game needs to draw.\n\n" +
        "What to do: open this page in a recent Chrome, Firefox, Safari or Edge. If the browser is recent, " +
        "turn on hardware acceleration in its settings and reload the page.",
      otherTabTitle: "The game is open in another tab",
      otherTabText: "The game plays in one tab at a time, so that no progress is lost.",
      playHere: "Play here",
      movedTitle: "The game continues in another tab",
      movedText: "Your progress is saved. You can close this tab.",
      turnTitle: "Turn your phone",
      turnText: "Wordfill is played upright.",
    },
    nl: {
      loading: "Laden…",
      loadingBytes: "Laden… {done} van {total} kB",
      failed: "Het spel is niet geladen. Controleer het netwerk en laad de pagina opnieuw.",
      unsupportedTitle: "Het spel werkt niet in deze browser",
      unsupportedText: "Deze browser mist WebGL 2, dat het spel nodig heeft om te tekenen.\n\n" +
        "Wat te doen: open deze pagina in een recente Chrome, Firefox, Safari of Edge. Is de browser recent, " +
        "zet dan hardwareversnelling aan in de instellingen en laad de pagina opnieuw.",
      otherTabTitle: "Het spel is open in een ander tabblad",
      otherTabText: "Het spel speelt in één tabblad tegelijk, zodat er geen voortgang verloren gaat.",
      playHere: "Hier spelen",
      movedTitle: "Het spel gaat verder in een ander tabblad",
      movedText: "Je voortgang is bewaard. Je kunt dit tabblad sluiten.",
      turnTitle: "Draai je telefoon",
      turnText: "Wordfill speel je rechtop.",
    },
  };
  const language = (document.documentElement.lang || "ru").slice(0, 2).toLowerCase();
  const table = texts[language] || texts.ru;
  const page = (window.WordfillPage = window.WordfillPage || {});
  // The text of `key` with {name} replaced by values[name].
  page.text = (key, values = {}) =>
    (table[key] || texts.ru[key] || key).replace(/\{(\w+)\}/g, (_, name) => String(values[name] ?? ""));
  // A page-filling card over everything (the unsupported browser, the other tab's notice); the
  // button, when given, is the only way on.
  page.showCard = (id, title, text, button) => {
    let card = document.getElementById(id);
    if (!card) {
      card = document.createElement("div");
      card.id = id;
      card.className = "wordfill-page";
      card.setAttribute("role", "alertdialog");
      card.setAttribute("aria-labelledby", id + "-title");
      const box = document.createElement("div");
      const heading = document.createElement("h1");
      heading.id = id + "-title";
      const body = document.createElement("p");
      box.append(heading, body);
      card.append(box);
      document.body.append(card);
    }
    card.querySelector("h1").textContent = title;
    card.querySelector("p").textContent = text;
    const box = card.firstElementChild;
    box.querySelector("button")?.remove();
    if (button) {
      const press = document.createElement("button");
      press.textContent = button.label;
      press.addEventListener("click", button.onPress);
      box.append(press);
    }
    card.hidden = false;
    return card;
  };
  page.hideCard = (id) => {
    const card = document.getElementById(id);
    if (card) card.hidden = true;
  };
})();
