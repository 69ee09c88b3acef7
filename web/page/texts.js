// The page's own texts, for a pupil or a teacher: Romanian with its diacritics (ș and ț with the
// comma below), in one table so that their language can be read, and checked, in one place. The
// console's texts are the program's own and are not here; the figures keep theirs beside them.
import { MAX_ANSWERS, MAX_FRAGMENT } from './answers.js';

// "n cuvinte" as Romanian counts: "de" after a number whose last two digits are 00 or pass 19
// ("20 de rânduri", "100 de rânduri", but "19 rânduri", "102 rânduri"), the singular for 1.
function counted(n, one, many) {
  if (n === 1) return `1 ${one}`;
  const lastTwo = n % 100;
  const de = n >= 20 && (lastTwo === 0 || lastTwo >= 20);
  return `${n} ${de ? 'de ' : ''}${many}`;
}

// The key that ends the input: Cmd+Z on a Mac (where Ctrl+Z works too), Ctrl+Z elsewhere.
const endKey = (mac) => (mac ? 'Cmd+Z' : 'Ctrl+Z');
const endKeyHelp = (mac) => (mac ? 'Cmd+Z (sau Ctrl+Z)' : 'Ctrl+Z');

const TEXTS = {
  counted,
  endKey,
  endKeyHelp,

  window: {
    close: 'Închide fereastra',
    keys: 'Tastatura programului',
    endButtonLabel: (mac) => `${endKey(mac)}: sfârșitul intrării`,
    enterButtonLabel: 'Enter: trimite rândul',
    fileButton: 'Alege un fișier cu răspunsuri',
    help:
      'Tab și Shift+Tab trec de la fereastră la celelalte butoane ale paginii; Esc duce la ' +
      'butonul de închidere (×). Un caracter Tab se scrie în fereastră cu Ctrl+I.',
    pasteProgressLabel: 'Textul lipit, scris în fereastră',
    pasteProgress: (taken, total) =>
      `Se scrie textul lipit: ${taken} din ${counted(total, 'rând', 'rânduri')}.`,
    pasteRefused: (length, max) =>
      `Textul nu a fost scris: are ${counted(length, 'caracter', 'caractere')}, iar fereastra ` +
      `primește cel mult ${counted(max, 'caracter', 'caractere')} deodată (cu tot ce așteaptă ` +
      'să fie scris).',
    touchHint: 'Atingeți fereastra pentru a scrie.',
    turnHint:
      'Fereastra se derulează la stânga și la dreapta; întoarceți telefonul pentru a o vedea ' +
      'întreagă.',
    noDiacritics:
      'Fereastra programului nu poate arăta literele ă, ș, ț (nici Ă, Ș, Ț): ele nu au fost ' +
      'scrise. Răspunsurile programului sunt numere.',
    decimalComma:
      'Programul citește numerele cu punct zecimal: scrieți 2.5, nu 2,5 (din 2,5 citește doar 2).',
    ended: 'Programul s-a terminat. Închideți fereastra (×) pentru o rulare nouă.',
  },

  files: {
    notText: (name) => `Fișierul ${name} nu a fost scris: nu este un fișier de text.`,
    onlyFirst: (name, others) =>
      `S-a scris doar primul fișier, ${name}; ` +
      (others === 1 ? 'celălalt nu a fost scris' : `celelalte ${others} nu au fost scrise`) +
      '. Trageți fișierele pe rând.',
    queued: (name) => `Fișierul ${name} se scrie după cel dinaintea lui.`,
    noRun: 'Fișierul nu a fost scris: nicio rulare nu așteaptă răspunsuri. Apăsați „Rulare nouă”.',
  },

  speech: {
    region: 'Textul scris în fereastră',
    longText: (left) => `(${counted(left, 'rând', 'rânduri')}) ... `,
  },

  runs: {
    newRun: 'Rulare nouă',
    // What the page says after each ending, with the exit status that the terminal program
    // gives (the program's contract hands it over).
    endings: {
      normal: (status) => `Rularea s-a încheiat normal (starea ${status}).`,
      real_fault: (status) =>
        `Rularea s-a oprit după o eroare de calcul cu numere reale (starea ${status}).`,
      integer_divide_fault: () =>
        'Programul a fost oprit de o împărțire întreagă imposibilă (împărțitor 0 sau cât prea mare).',
      output_error: (status) =>
        `Rularea s-a oprit: fereastra nu a putut fi scrisă (starea ${status}).`,
      input_error: (status) =>
        `Rularea s-a oprit: tastatura nu a putut fi citită (starea ${status}).`,
      closed: () => 'Fereastra a fost închisă în timpul rulării; programul a fost oprit.',
      left: () =>
        'Pagina a fost reîncărcată sau închisă în timpul rulării; programul a fost oprit.',
      stopped: () => 'Programul a fost oprit de o eroare neașteptată.',
    },
    // The reports of the real faults that end a run, in Romanian.
    realFaults: {
      'Floating Point: Divide by Zero': 'împărțire la zero',
      'Floating Point: Overflow': 'un rezultat prea mare pentru numerele reale',
      'Floating Point: Invalid': 'o operație fără rezultat',
    },
    // After a real fault the notice names the report it ended with.
    realFault: (name, report, status) =>
      name
        ? `Rularea s-a oprit după o eroare de calcul cu numere reale, ${name} („${report}”, starea ${status}).`
        : `Rularea s-a oprit după eroarea de calcul cu numere reale „${report}” (starea ${status}).`,
  },

  figure: {
    panel: 'Figura exercițiului',
  },

  history: {
    title: (name) => (name ? `Istoricul rulărilor: ${name}` : 'Istoricul rulărilor'),
    about: (max) =>
      'Fiecare rulare rămâne aici, așa cum a arătat-o fereastra, și după o reîncărcare a ' +
      `paginii (cel mult ${counted(max, 'rulare', 'rulări')}; cele mai vechi se șterg primele).`,
    nameLabel: 'Numele elevului (apare în istoric, în fișierul salvat și pe hârtie):',
    heading: (number, when, what) => `Rularea ${number}, ${when}: ${what}`,
    // What a run did, after its menu.
    exercise: (choice, line) => `exercițiul ${choice}, „${line}”`,
    notInMenu: (choice) => `alegerea ${choice}, care nu este în meniu`,
    noChoice: 'niciun exercițiu ales',
    // The rows of a long run between its first rows and its last, which are not kept.
    rowsLeftOut: (n) => `… ${counted(n, 'rând', 'rânduri')} care nu au fost păstrate …`,
    // Above the answers of a run in the saved file.
    answers: (count, more, ended) =>
      (more > 0
        ? `Răspunsurile date (primele ${count} din ${count + more})`
        : `Răspunsurile date (${count})`) + (ended ? ', apoi sfârșitul intrării:' : ':'),
    steps: 'Pașii rezolvării:',
    copyLink: 'Copiază linkul',
    copyLinkOf: (number) => `Copiază linkul rulării ${number}`,
    linkOf: (number) => `Linkul rulării ${number}`,
    copied: 'Linkul a fost copiat.',
    copyByHand: 'Copiați linkul din câmpul de alături (Ctrl+C).',
    // Beside the link of a page opened from disk.
    thisComputer:
      'Linkul deschide pagina de pe acest calculator; pe alt calculator nu merge. Acolo ' +
      'folosiți răspunsurile ca text, într-un fișier.',
    copyAnswers: 'Copiază răspunsurile',
    copyAnswersOf: (number) => `Copiază răspunsurile rulării ${number}, câte unul pe rând`,
    answersOf: (number) => `Răspunsurile rulării ${number}, câte unul pe rând`,
    answersCopied:
      'Răspunsurile au fost copiate: câte unul pe rând, ca într-un fișier pentru programul de la terminal.',
    answersByHand: 'Copiați răspunsurile din câmpul de alături (Ctrl+C).',
    clearTitle: 'Ștergeți istoricul?',
    clearText:
      'Toate rulările din istoric și numele elevului se șterg din acest browser. Nu se pot aduce ' +
      'înapoi.',
    clearYes: 'Șterge',
    clearNo: 'Renunță',
    notKept:
      'Browserul nu lasă pagina să păstreze istoricul: el se pierde când pagina este închisă sau ' +
      'reîncărcată.',
  },

  // A link that carries the answers of a run (answers.js).
  link: {
    opened: (n, ended) =>
      `Răspunsurile din link (${counted(n, 'răspuns', 'răspunsuri')}` +
      `${ended ? ', apoi sfârșitul intrării' : ''}) au fost scrise într-o rulare nouă.`,
    refused: (why) => `Linkul nu a fost folosit: ${LINK_REFUSALS[why]}. Nu s-a scris nimic.`,
  },

  choices: {
    busy: 'Exercițiul se alege din meniu: după sfârșitul rulării, alegeți aici exercițiul următor.',
  },
};

// Why the answers of a link were refused.
const LINK_REFUSALS = {
  form: 'după „#raspunsuri=” trebuie să urmeze răspunsurile, despărțite prin virgule',
  encoding: 'un răspuns are un semn % care nu este urmat de două cifre hexazecimale potrivite',
  characters: 'un răspuns are un caracter pe care tastatura programului nu îl scrie',
  many: `are mai mult de ${counted(MAX_ANSWERS, 'răspuns', 'răspunsuri')}`,
  long: `are mai mult de ${counted(MAX_FRAGMENT, 'caracter', 'caractere')}`,
  none: 'nu are niciun răspuns',
};

export { counted };
export default TEXTS;
