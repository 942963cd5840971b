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

const QuillEdition& Fifth() {
  static const QuillEdition e = [] {
    QuillEdition q = Fourth();
    q.program = "5Quill";
    q.gradeWord = "Fifth";
    q.gradeLevel = "Fifth grade";
    q.version = "v 5.50";
    // Week 1 is the fifth grade's own (not sorted; "lend" twice); weeks 2 to 30 are the
    // fourth grade's.
    q.weeks[0] = {"tide", "belt", "fast", "lend", "pail", "name", "vast", "jump", "chew", "sharp", "lend", "knot", "past", "fence", "rent", "soil", "stand", "crown", "growl", "thump"};
    q.nameBees = q.menuBees = q.scoreBees = q.vocabBees = q.spellingBees = {300, 390, 480, 570, 660};
    q.scrambleBees = {300, 375, 450, 525, 600};
    q.activityPrefix = "5Quill";
    q.f7Label220 = "Label5Quill";
    q.f7SetsDate = true;
    return q;
  }();
  return e;
}

namespace {
// What the second and third grade share: sixteen words a week, the shorter periods and
// the lists without a logo.
QuillEdition sixteenWords() {
  QuillEdition q;
  q.printTitle = "3 Quill Vocabulary";
  q.wordsPerWeek = 16;
  q.printMenuBar = false;
  q.startEndTimerMs = 500;
  q.nameEndTimerMs = 50;
  q.scrambleStartMs = 75;
  q.scrambleEndMs = 500;
  q.stingMs = 40;
  q.spellingEndMs = 200;
  q.vocabEndMs = 1000;
  return q;
}
}  // namespace

const QuillEdition& Second() {
  static const QuillEdition e = [] {
    QuillEdition q = sixteenWords();
    q.program = "2Quill";
    q.gradeWord = "Second";
    q.gradeLevel = "Second grade";
    q.version = "2.50";
    q.weeks = {
      /*  1 */ {"bid", "big", "brown", "eat", "eyelid", "hid", "hide", "inside", "kid", "no", "people", "pride", "ride", "slide", "tide", "wide"},
      /*  2 */ {"became", "brake", "eyelid", "flame", "games", "line", "make", "mistake", "more", "name", "same", "slide", "snake", "take", "together", "wake"},
      /*  3 */ {"about", "backed", "barked", "became", "checked", "few", "finished", "licked", "mailed", "mistake", "opened", "painted", "remarked", "same", "thanked", "vanished"},
      /*  4 */ {"alone", "carried", "copied", "cried", "finished", "fried", "hurried", "married", "remarked", "replied", "river", "spied", "studied", "think", "tried", "worried"},
      /*  5 */ {"acrobat", "appreciate", "ate", "children", "create", "each", "fat", "flat", "gate", "girl", "sat", "state", "studied", "that", "vat", "worried"},
      /*  6 */ {"acrobat", "appreciate", "black", "crack", "clock", "flock", "grow", "horseback", "last", "lock", "mouse", "pack", "rocket", "shock", "snack", "track"},
      /*  7 */ {"early", "earn", "earnest", "earth", "heard", "horseback", "learn", "pearl", "pretty", "rehearse", "research", "rocket", "search", "someone", "yearn", "year"},
      /*  8 */ {"Aug.", "before", "blue", "Dec.", "Dr.", "Jan.", "Mr.", "Mrs.", "rehearse", "room", "search", "St.", "Sun.", "Thur.", "Tues.", "Wed."},
      /*  9 */ {"course", "court", "Dr.", "four", "fourteen", "fourth", "fourth", "mourn", "open", "poured", "resource", "smell", "source", "St.", "thank", "your"},
      /* 10 */ {"alarm", "bar", "between", "charm", "dark", "enough", "farm", "fourteen", "harm", "idea", "jar", "remark", "source", "sparkle", "star", "tar"},
      /* 11 */ {"alarm", "beard", "cheers", "clearing", "country", "hear", "nearby", "peer", "pioneers", "rain", "reindeer", "remark", "sleep", "steer", "tear", "year"},
      /* 12 */ {"air", "clearing", "different", "light", "ostrich", "pioneers", "spray", "springtime", "sprout", "spruce", "strap", "streams", "strong", "three", "throat", "through"},
      /* 13 */ {"answer", "boot", "broom", "cartoon", "food", "moon", "ostrich", "page", "paper", "roof", "rooster", "roots", "scooter", "smooth", "spoon", "springtime"},
      /* 14 */ {"cartoon", "dark", "front", "gnat", "knew", "knight", "knob", "knock", "past", "scooter", "sign", "unknown", "wrist", "write", "writer", "wrong"},
      /* 15 */ {"babies", "beauties", "bodies", "cities", "copies", "cries", "drink", "duties", "hill", "hobbies", "pennies", "road", "sign", "skies", "tries", "unknown"},
      /* 16 */ {"around", "beauties", "brow", "cow", "found", "house", "how", "mean", "mouth", "now", "out", "skies", "started", "sound", "sow", "without"},
      /* 17 */ {"around", "coin", "cowboys", "enjoyment", "fire", "join", "joy", "oil", "point", "soil", "toil", "toy", "train", "voices", "wait", "without"},
      /* 18 */ {"blue", "clue", "cowboys", "due", "glue", "letter", "noontime", "rooftop", "room", "sea", "too", "true", "voices", "won't", "zoo", "zoom"},
      /* 19 */ {"bone", "calf", "calves", "draw", "elf", "elves", "leaf", "leaves", "life", "lives", "shelf", "shelves", "true", "whose", "wife", "wives"},
      /* 20 */ {"actually", "completely", "dinner", "doing", "eating", "freezing", "important", "making", "mostly", "nothing", "slowly", "standing", "starting", "swimming", "taking", "truly"},
      /* 21 */ {"doing", "maybe", "near", "park", "prefix", "preheat", "prepay", "preschool", "preview", "recall", "recycle", "remove", "repay", "replace", "return", "swimming"},
      /* 22 */ {"can't", "don't", "I'll", "isn't", "it's", "kittens", "let's", "must've", "needn't", "shop", "shouldn't", "surprise", "that's", "they'll", "we'll", "you'll"},
      /* 23 */ {"bruise", "church", "crew", "fruit", "grew", "juice", "new", "pursuit", "recruit", "renew", "shrew", "sisters", "stew", "suit", "threw", "windows"},
      /* 24 */ {"birthday", "buy", "cough", "dance", "enough", "graph", "laugh", "paragraph", "petroglyphs", "pharmacy", "phrase", "phobia", "photo", "rough", "telephone", "tough"},
      /* 25 */ {"fresher", "freshest", "happier", "happiest", "larger", "largest", "lion", "nearer", "nearest", "men", "smaller", "smallest", "smarter", "smartest", "taller", "tallest"},
      /* 26 */ {"airplanes", "airport", "boat", "careful", "chair", "city", "dare", "fair", "hair", "mare", "morning", "pare", "rare", "scare", "share", "spare"},
      /* 27 */ {"America", "book", "boyhood", "cook", "could", "foot", "good", "hook", "look", "loud", "mountain", "rook", "state", "should", "stood", "would"},
      /* 28 */ {"able", "board", "childhood", "coupon", "croup", "dough", "group", "routine", "seat", "soup", "through", "throughout", "throughway", "wound", "you", "youth"},
      /* 29 */ {"caught", "crawled", "daughter", "draw", "fawn", "hole", "lawn", "naughty", "night", "pawn", "saw", "seesaw", "story", "taught", "withdraw", "yawn"},
      /* 30 */ {"above", "daughter", "group", "hungry", "overboard", "overdue", "overflow", "overhead", "overnight", "overtake", "unfair", "unfriendly", "unfold", "unsure", "uneven", "untrue"},
    };
    const std::vector<int> two{300, 375};
    q.nameBees = q.menuBees = q.scoreBees = q.vocabBees = q.spellingBees = q.scrambleBees = two;
    q.listBees = two;
    q.printBees = {300, 375, 450};
    q.clickSetsModuleUpTo = 16;
    q.f7Label190 = "Label2Quill";
    // Also the third grade's possessives and contractions, which no second-grade week holds.
    q.keyTable = {
        {"brother's", "brothers", "belonging to a male sibling", "belonging to a male sibling"},
        {"can't", "cant", "the contraction of can not", nullptr},
        {"child's", "childs", "belonging to a son or daughter", "belonging to a son or daughter"},
        {"didn't", "didnt", "the contraction of did not", "did not"},
        {"don't", "dont", "the contraction of do not", "do not"},
        {"girl's", "girls", "belonging to a young female", "belonging to a young female"},
        {"girls'", "girls", "belonging to two or more young females", "belonging to two or more young females"},
        {"haven't", "havent", "the contraction of have not", "have not"},
        {"he'd", "heed", "the contraction of he would", "he had"},
        {"he's", "hes", "the contraction of he is", "he is"},
        {"I'll", "isle", "the contraction of I will", nullptr},
        {"isn't", "isnt", "the contraction of is not", "is not"},
        {"it's", "its", "the contraction of it is", "it is"},
        {"let's", "lets", "the contraction of let us", nullptr},
        {"man's", "mans", "belonging to a grown-up male", "belonging to a grown-up male"},
        {"men's", "mens", "belonging to two or more grown-up males", "belonging to two or more grown-up males"},
        {"must've", "mustve", "the contraction of must have", nullptr},
        {"needn't", "neednt", "the contraction of need not", nullptr},
        {"she's", "shes", "the contraction of she is", "she is"},
        {"shouldn't", "shouldnt", "the contraction of should not", "should not"},
        {"sister's", "sisters", "belonging to a female sibling", "belonging to a female sibling"},
        {"sisters'", "sisters", "belonging to two or more female siblings", "belonging to two or more female siblings"},
        {"that's", "thats", "the contraction of that is", nullptr},
        {"there's", "theres", "the contraction of there is", "there is"},
        {"they'd", "theyd", "the contraction of they would", "they had"},
        {"they'll", "theyll", "the contraction of they will", nullptr},
        {"uncle's", "uncles", "belonging to a brother of your parents", "belonging to a brother of your parents"},
        {"we'd", "weed", "the contraction of we would", "we had"},
        {"we'll", "wheel", "the contraction of we will", "we will"},
        {"we've", "weave", "the contraction of we have", "we have"},
        {"won't", "wont", "the contraction of will not", "will not"},
        {"you'll", "yule", "the contraction of you will", nullptr},
        {"you're", "youre", "the contraction of you are", "you are"},
        {"you've", "youve", "the contraction of you have", "you have"},
        // A plain plural whose own spelling keys a possessive of the fourth grade.
        {"cities", "cities-many", "large towns where many people live", nullptr},
    };
    return q;
  }();
  return e;
}

const QuillEdition& Third() {
  static const QuillEdition e = [] {
    QuillEdition q = sixteenWords();
    q.program = "3Quill";
    q.gradeWord = "Third";
    q.vocabNoticeMs = q.vocabEndMs;
    q.gradeLevel = "Third grade";
    q.version = "v 3.50";
    q.weeks = {
      /*  1 */ {"belt", "best", "checked", "felt", "grand", "hand", "last", "lend", "next", "past", "sat", "send", "stamp", "stand", "went", "yell"},
      /*  2 */ {"dish", "fish", "from", "gift", "inch", "jump", "lunch", "pick", "pond", "rocks", "slip", "socks", "thing", "thump", "truck", "zip"},
      /*  3 */ {"easy", "gain", "grade", "late", "leave", "meet", "name", "pail", "raise", "reach", "saved", "scream", "seat", "theme", "these", "vain"},
      /*  4 */ {"below", "bright", "broke", "close", "flight", "follow", "grow", "show", "stone", "tide", "tight", "time", "whole", "theme", "window", "wine"},
      /*  5 */ {"almost", "artist", "blast", "burst", "fast", "just", "least", "start", "step", "stick", "street", "strike", "stripe", "strong", "student", "vast"},
      /*  6 */ {"enough", "knob", "knot", "known", "laugh", "rough", "sphere", "wrap", "wreck", "wrench", "wring", "wrinkle", "wrist", "writer", "wriggle", "wrong"},
      /*  7 */ {"batch", "knob", "chew", "crash", "hitched", "match", "mush", "pushed", "sharp", "shock", "shot", "showed", "speech", "such", "watch", "witch"},
      /*  8 */ {"badge", "engine", "excite", "fence", "force", "ginger", "giraffe", "huge", "office", "pencil", "police", "price", "range", "space", "stage", "wage"},
      /*  9 */ {"annoy", "boiled", "choice", "destroy", "employ", "joint", "joyful", "loyal", "moist", "noise", "pointy", "royal", "soil", "spoil", "toil", "voice"},
      /* 10 */ {"around", "bounce", "count", "crowded", "crown", "fountain", "growl", "house", "however", "howl", "loud", "proud", "shouted", "sound", "south", "town"},
      /* 11 */ {"brothers", "brother's", "child's", "girls", "girl's", "girls'", "man's", "men's", "mine", "sisters", "sister's", "sisters'", "uncles", "uncle's", "ours", "yours"},
      /* 12 */ {"author", "because", "crawl", "dawn", "frost", "hawk", "laundry", "law", "lawn", "long", "lost", "pause", "soft", "song", "taught", "wasp"},
      /* 13 */ {"afternoon", "balloon", "boots", "brook", "cartoon", "choose", "group", "hood", "look", "loose", "school", "shook", "soot", "tool", "understood", "zoom"},
      /* 14 */ {"barber", "bark", "barn", "card", "carpet", "farther", "mark", "pardon", "park", "party", "shark", "smart", "star", "started", "tart", "yard"},
      /* 15 */ {"airplane", "aware", "bear", "compare", "fairy", "glare", "haircut", "pear", "prepare", "repair", "sharing", "stairs", "stare", "tear", "wear", "rare"},
      /* 16 */ {"cork", "forest", "forks", "form", "fourth", "horse", "important", "morning", "porch", "port", "poured", "storm", "torn", "war", "warm", "worn"},
      /* 17 */ {"beat", "beet", "flour", "flower", "hair", "hare", "hear", "heard", "herd", "here", "hour", "one", "our", "way", "weigh", "won"},
      /* 18 */ {"birth", "burned", "church", "clerk", "curl", "dirt", "firm", "jerked", "perfect", "person", "purse", "shirt", "skirt", "term", "thirty", "verse"},
      /* 19 */ {"begged", "bottles", "collect", "common", "correct", "different", "hugged", "jelly", "latter", "lesson", "matter", "pulled", "setting", "silly", "super", "valley"},
      /* 20 */ {"bigger", "cooler", "faster", "hottest", "kindest", "louder", "shortest", "slimmer", "slowest", "soonest", "strangest", "tamer", "wildest", "wisest", "whitest", "youngest"},
      /* 21 */ {"bookcase", "dishwater", "doorway", "everyone", "everything", "football", "hallway", "notebook", "outdoors", "pickup", "sometimes", "sunset", "sunshine", "timeout", "upstairs", "uptight"},
      /* 22 */ {"always", "basket", "cactus", "corral", "cowboy", "fifteen", "garden", "horses", "lasso", "market", "Monday", "tender", "until", "welcome", "winter", "yellow"},
      /* 23 */ {"baker", "become", "begin", "behind", "belong", "cabin", "focus", "future", "hotel", "miner", "motel", "music", "ocean", "pupil", "tiger", "viper"},
      /* 24 */ {"blooming", "buying", "filled", "getting", "hoping", "hurrying", "leaving", "liked", "rolled", "settled", "stamping", "swimming", "taking", "used", "worried", "yawning"},
      /* 25 */ {"action", "attention", "combination", "confusion", "motion", "nation", "permission", "production", "question", "quotation", "section", "sensation", "tension", "vacation", "vision", "traction"},
      /* 26 */ {"exactly", "farmer", "harmful", "lonely", "nicer", "playful", "quietly", "readable", "safer", "softly", "suddenly", "suitable", "teacher", "thankful", "useable", "useful"},
      /* 27 */ {"buried", "candies", "copies", "discoveries", "emptied", "families", "married", "mysteries", "parties", "pennies", "ponies", "replied", "stories", "studied", "worries", "varies"},
      /* 28 */ {"didn't", "don't", "haven't", "he'd", "he's", "isn't", "it's", "she's", "there's", "they'd", "we'd", "we'll", "we've", "won't", "you're", "you've"},
      /* 29 */ {"better", "border", "center", "fever", "finger", "never", "number", "over", "prefer", "rather", "river", "tower", "under", "water", "wonder", "worker"},
      /* 30 */ {"able", "apple", "central", "handle", "medal", "middle", "normal", "people", "purple", "signal", "simple", "single", "terrible", "title", "total", "vocal"},
    };
    const std::vector<int> three{300, 375, 450};
    q.nameBees = q.menuBees = q.scoreBees = q.vocabBees = q.spellingBees = q.scrambleBees = three;
    q.listBees = q.printBees = three;
    q.clickSetsModuleUpTo = 7;
    // The possessives first, then the contractions.
    q.keyTable = {
        {"brother's", "brothers", "belonging to a male sibling", "belonging to a male sibling"},
        {"child's", "childs", "belonging to a son or daughter", "belonging to a son or daughter"},
        {"girl's", "girls", "belonging to a young female", "belonging to a young female"},
        {"girls'", "girls", "belonging to two or more young females", "belonging to two or more young females"},
        {"man's", "mans", "belonging to a grown-up male", "belonging to a grown-up male"},
        {"men's", "mens", "belonging to two or more grown-up males", "belonging to two or more grown-up males"},
        {"sister's", "sisters", "belonging to a female sibling", "belonging to a female sibling"},
        {"sisters'", "sisters", "belonging to two or more female siblings", "belonging to two or more female siblings"},
        {"uncle's", "uncles", "belonging to a brother of your parents", "belonging to a brother of your parents"},
        {"didn't", "didnt", "the contraction of did not", "did not"},
        {"don't", "dont", "the contraction of do not", "do not"},
        {"haven't", "havent", "the contraction of have not", "have not"},
        {"he'd", "heed", "the contraction of he would", "he had"},
        {"he's", "hes", "the contraction of he is", "he is"},
        {"isn't", "isnt", "the contraction of is not", "is not"},
        {"it's", "its", "the contraction of it is", "it is"},
        {"she's", "shes", "the contraction of she is", "she is"},
        {"there's", "theres", "the contraction of there is", "there is"},
        {"they'd", "theyd", "the contraction of they would", "they had"},
        {"we'd", "weed", "the contraction of we would", "we had"},
        {"we'll", "wheel", "the contraction of we will", "we will"},
        {"we've", "weave", "the contraction of we have", "we have"},
        {"won't", "wont", "the contraction of will not", "will not"},
        {"you're", "youre", "the contraction of you are", "you are"},
        {"you've", "youve", "the contraction of you have", "you have"},
        // A plain plural whose own spelling keys a possessive of the fourth grade.
        {"horses", "horses-many", "large animals with hooves that people ride", nullptr},
    };
    return q;
  }();
  return e;
}

}  // namespace Editions
