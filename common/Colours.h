#pragma once
// The colours the windows are drawn in, by name. Shades that look alike but differ are kept
// apart on purpose: each window keeps the exact shade it has always been drawn in, so a
// near-yellow gets its own name instead of being folded into kYellow.
#include <QColor>

// Plain colours.
inline const QColor kBlack(0, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 238, 0);
inline const QColor kBlue(0, 0, 255);

// Yellows.
inline const QColor kContactYellow(255, 250, 5);    // the launcher's contact labels
inline const QColor kMenuYellow(0xFF, 0xFD, 0x06);  // the fractions menu's labels
inline const QColor kQuillYellow(255, 254, 0);      // the spelling titles, the vocabulary word
inline const QColor kHintYellow(255, 239, 5);       // a race's hint
inline const QColor kResetYellow(255, 251, 9);      // a picture race's reset line
inline const QColor kAnswerDigits(255, 227, 0);     // a fraction race's answer digits
inline const QColor kAnswerBar(255, 241, 2);        // and its fraction bar
inline const QColor kScoreYellow(0xFF, 0xF3, 0x04); // the arithmetic score board's labels
inline const QColor kLetterYellow(248, 255, 4);     // the alphabet's letters
inline const QColor kTitleYellow(243, 255, 7);      // the alphabet's titles

// Reds.
inline const QColor kMenuRed(0xFF, 0x06, 0x0C);     // the fractions menu's warning
inline const QColor kBoardRed(0xFF, 0x06, 0x09);    // the arithmetic score board
inline const QColor kRaceRed(192, 0, 0);            // a picture race's problem
inline const QColor kRaceBack(188, 2, 6);           // the arithmetic races' background
inline const QColor kTimesBack(218, 0, 5);          // and the multiplication race's

// Greens.
inline const QColor kPanelGreen(67, 255, 1);        // the spelling control panel
inline const QColor kAnswerGreen(4, 255, 15);       // the vocabulary quiz's answer
inline const QColor kHintGreen(10, 255, 11);        // the presidents' hint

// Greys, blues and the rest.
inline const QColor kGrey(181, 181, 181);           // the presidents' labels
inline const QColor kNameGrey(175, 175, 175);       // the presidents' names
inline const QColor kWordBlue(150, 205, 255);       // the colour lessons' words
inline const QColor kLetterViolet(224, 9, 255);     // the alphabet intro's "D"

// The alphabet's big letters, each in the shade it has always had.
inline const QColor kLetterGreen(2, 200, 25);       // "B"
inline const QColor kLetterRed(255, 0, 3);          // "C"
inline const QColor kLetterOrange(255, 113, 1);     // "Y" (the intro's "E")
inline const QColor kLetterCyan(75, 255, 255);      // the intro's "F"
inline const QColor kLetterLime(235, 255, 4);       // the intro's "G"
inline const QColor kLetterX(252, 255, 5);          // the big "X" of the menu and the keyboard game
inline const QColor kLetterSky(81, 242, 255);       // "Z"
inline const QColor kRainbowBlue(3, 129, 255);      // the rainbows' "D"
inline const QColor kRainbowPurple(121, 0, 255);    // the rainbows' "E"
inline const QColor kRainbowOrange(255, 118, 2);    // the rainbows' "F"
