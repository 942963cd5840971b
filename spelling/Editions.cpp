#include "Edition.h"

namespace Editions {

const QuillEdition& Fourth() {
  static const QuillEdition e = [] {
    QuillEdition q;
    q.program = "4Quill";
    q.gradeWord = "Fourth";
    q.gradeLevel = "Fourth grade";
    q.version = "v 4.50";
    q.printTitle = "3 Quill Vocabulary";
    q.wordsPerWeek = 20;
    q.printMenuBar = true;
    // Stored order, not alphabetical throughout: the activities ask the words in this order.
    q.weeks = {
      /*  1 */ {"address", "after", "blanket", "break", "cabin", "capital", "escape", "gray", "greatest", "holiday", "mistake", "natural", "pail", "planting", "played", "safely", "scratch", "subway", "thank", "wake"},
      /*  2 */ {"agree", "asleep", "beneath", "coffee", "deal", "disease", "east", "elevator", "empty", "feature", "feelings", "kept", "metal", "method", "needed", "queen", "spelling", "suggested", "teen", "television"},
      /*  3 */ {"arrive", "blind", "child", "civil", "decide", "dine", "divide", "drive", "fifty", "library", "mine", "picnic", "prize", "sick", "smile", "thick", "tide", "type", "visit", "wild"},
      /*  4 */ {"broke", "coach", "contact", "crow", "floating", "honor", "husband", "include", "June", "operate", "plume", "plus", "renew", "smoke", "sold", "stew", "those", "thunder", "tune", "upset"},
      /*  5 */ {"afternoon", "bloomed", "boost", "booth", "broom", "coop", "fooling", "loop", "loose", "mood", "raccoon", "roof", "room", "routine", "shoot", "smooth", "stoop", "souvenir", "tooth", "zoom"},
      /*  6 */ {"alarm", "argument", "barn", "carve", "charge", "chart", "farther", "garbage", "garden", "guard", "harbor", "harder", "marsh", "harm", "harsh", "parked", "parts", "radar", "smart", "starved"},
      /*  7 */ {"anymore", "border", "course", "force", "forward", "fourth", "ignore", "orange", "orbit", "order", "portrait", "pour", "sore", "source", "sports", "support", "tornado", "wore", "torch", "yore"},
      /*  8 */ {"airplanes", "barefoot", "beware", "cared", "dairy", "dare", "declare", "despair", "everywhere", "farewell", "glare", "prepare", "rarely", "repair", "software", "stair", "square", "stared", "there", "unfair"},
      /*  9 */ {"burning", "curly", "current", "curve", "disturb", "earned", "flurry", "furniture", "further", "hurried", "learn", "overheard", "pearl", "purpose", "purse", "rehearse", "research", "surface", "turtle", "urgent"},
      /* 10 */ {"about", "allowance", "amount", "background", "bounce", "bound", "council", "counselor", "counter", "country", "countless", "discount", "downstream", "frown", "found", "ground", "rebound", "scout", "shower", "thousand"},
      /* 11 */ {"annoy", "appoint", "avoided", "boiled", "choice", "destroy", "disappoint", "employee", "employer", "enjoy", "foil", "join", "loyal", "noisy", "point", "poison", "soil", "spoil", "voice", "voyage"},
      /* 12 */ {"calves", "cries", "elves", "feet", "geese", "halves", "jeans", "knives", "men", "mice", "oxen", "salmon", "scissors", "series", "sheep", "shelves", "toes", "teeth", "thieves", "women"},
      /* 13 */ {"aunts'", "bird's", "children's", "city's", "classes'", "country's", "class's", "cousins'", "friend's", "guest's", "group's", "horse's", "owners'", "parents'", "player's", "students'", "teachers'", "team's", "trees'", "wolf's"},
      /* 14 */ {"Ave.", "Dec.", "Dr.", "Fri.", "Gov.", "Hwy.", "Jan.", "lb.", "Feb.", "Mt.", "Mon.", "Thurs.", "Rd.", "Sat.", "Sept.", "St.", "Sun.", "Tsp.", "Tues.", "Wed."},
      /* 15 */ {"achieve", "believe", "ceiling", "chief", "eighteen", "eighth", "either", "field", "fierce", "freight", "neighbor", "pierce", "retrieve", "reindeer", "relieve", "seize", "thief", "weighs", "weird", "windshield"},
      /* 16 */ {"ability", "activity", "barley", "company", "country", "early", "every", "everybody", "heavy", "hockey", "honey", "hungry", "industry", "money", "monkey", "nobody", "steady", "tiny", "turkey", "valley"},
      /* 17 */ {"disabled", "disadvantage", "disagree", "disappear", "dishonest", "dislike", "disobey", "distrust", "distasteful", "uncertain", "unclean", "undecided", "unfriendly", "unhappy", "unheard", "unkind", "unknown", "unlike", "unsafe", "unused"},
      /* 18 */ {"inactive", "incomplete", "incorrect", "independent", "indirect", "invisible", "nonfat", "nonfiction", "nonprofit", "nonsense", "nonstop", "redo", "refill", "relocate", "repay", "replaced", "review", "reverse", "reveal", "return"},
      /* 19 */ {"activities", "carried", "countries", "earlier", "easily", "enemies", "families", "funnier", "happily", "heavier", "libraries", "luckily", "prettier", "readily", "relied", "scurried", "supplied", "tiniest", "ugliest", "worried"},
      /* 20 */ {"addition", "available", "believable", "breathless", "capable", "careful", "careless", "dedication", "endless", "forgiveness", "function", "handful", "happiness", "information", "lovable", "plentiful", "reusable", "sadness", "solution", "stillness"},
      /* 21 */ {"cellar", "calendar", "collar", "corner", "danger", "director", "doctor", "dollar", "finger", "horror", "hunger", "labor", "ladder", "master", "motor", "officer", "other", "power", "regular", "winter"},
      /* 22 */ {"actual", "animal", "battle", "candle", "dial", "equal", "example", "final", "handle", "hospital", "jingle", "jungle", "juggle", "personal", "possible", "several", "single", "table", "trouble", "verbal"},
      /* 23 */ {"burden", "button", "canyon", "dragon", "eleven", "even", "golden", "horizon", "human", "kitchen", "orphan", "oven", "pollen", "reason", "season", "seven", "slogan", "sudden", "urban", "wooden"},
      /* 24 */ {"allowing", "argued", "belonged", "closing", "controlled", "determined", "divided", "entered", "finished", "hugged", "injured", "occurred", "permitting", "practicing", "reading", "reaching", "rewarding", "speaking", "stepped", "unaided"},
      /* 25 */ {"answer", "castle", "climbed", "column", "comb", "crumb", "doubt", "fasten", "glisten", "hasten", "honest", "lamb", "listen", "numb", "often", "rhyme", "soften", "tomb", "thumb", "whistle"},
      /* 26 */ {"couldn't", "didn't", "don't", "hadn't", "hasn't", "haven't", "I'd", "I've", "she'd", "shouldn't", "they'd", "they've", "wasn't", "we'd", "weren't", "we've", "won't", "wouldn't", "you'd", "you've"},
      /* 27 */ {"blew", "blue", "close", "clothes", "knight", "night", "peace", "pedal", "peddle", "piece", "plains", "planes", "sight", "site", "some", "stake", "steak", "sum", "tail", "tale"},
      /* 28 */ {"captive", "cotton", "dinner", "distance", "except", "hidden", "logger", "members", "object", "pattern", "practice", "problem", "publish", "servant", "shallow", "shelter", "sitting", "stubborn", "suppose", "tractor"},
      /* 29 */ {"bison", "cedar", "humor", "legal", "locate", "major", "moment", "motive", "native", "nature", "paper", "pilot", "raven", "rivals", "ruler", "silent", "solar", "spider", "super", "virus"},
      /* 30 */ {"another", "beautiful", "becoming", "beginning", "dangerous", "description", "different", "difficult", "direction", "discover", "energy", "engineer", "excellent", "government", "imagine", "important", "interest", "probably", "remember", "wonderful"},
    };
    q.nameBees = {300, 375, 450, 530};
    q.menuBees = {300, 375, 450, 525};
    q.scoreBees = {300, 375, 450, 525, 600};
    q.printBees = {300, 375, 450, 530};
    q.startEndTimerMs = 500;
    q.nameEndTimerMs = 500;
    q.clickSetsModuleUpTo = 7;
    return q;
  }();
  return e;
}

}  // namespace Editions
