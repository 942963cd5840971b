#pragma once
// The colours the windows are drawn in, by name. Shades that look alike but differ are kept
// apart on purpose: each window keeps the exact shade it has always been drawn in, so a
// near-yellow gets its own name instead of being folded into kYellow.
#include <QColor>

// Plain colours.
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 238, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRightGreen(0, 255, 0);  // a right answer, a right name

// Yellows.
inline const QColor kContactYellow(255, 250, 5);     // the launcher's contact labels
inline const QColor kMenuYellow(0xFF, 0xFD, 0x06);   // the fractions menu's labels
inline const QColor kQuillYellow(255, 254, 0);       // the spelling titles, the vocabulary word
inline const QColor kHintYellow(255, 239, 5);        // a race's hint
inline const QColor kResetYellow(255, 251, 9);       // a picture race's reset line
inline const QColor kAnswerDigits(255, 227, 0);      // a fraction race's answer digits
inline const QColor kAnswerBar(255, 241, 2);         // and its fraction bar
inline const QColor kScoreYellow(0xFF, 0xF3, 0x04);  // the arithmetic score board's labels
inline const QColor kLetterYellow(248, 255, 4);      // the alphabet's letters
inline const QColor kTitleYellow(243, 255, 7);       // the alphabet's titles
inline const QColor kSupportYellow(251, 255, 9);     // the control panels' tech-support line
inline const QColor kReturnYellow(255, 245, 1);      // the instructions' way back to the menu
inline const QColor kVersionYellow(238, 228, 1);     // the spelling menu's version
inline const QColor kClickYellow(255, 248, 7);       // the picture match's "Click on ..."
inline const QColor kTypeYellow(255, 246, 6);        // Sumquest's "Type In Your Name >"

// Reds.
inline const QColor kMenuRed(0xFF, 0x06, 0x0C);   // the fractions menu's warning
inline const QColor kBoardRed(0xFF, 0x06, 0x09);  // the arithmetic score board
inline const QColor kRaceRed(192, 0, 0);          // a picture race's problem
inline const QColor kRaceBack(188, 2, 6);         // the arithmetic races' background
inline const QColor kTimesBack(218, 0, 5);        // and the multiplication race's
inline const QColor kFractionRed(188, 2, 6);      // the fraction race's window
inline const QColor kQuizTitleRed(214, 0, 5);     // a Sumquest quiz's name
inline const QColor kQuizHintRed(186, 1, 15);     // a Sumquest question's hint

// Greens.
inline const QColor kPanelGreen(67, 255, 1);          // the spelling control panel
inline const QColor kAnswerGreen(4, 255, 15);         // the vocabulary quiz's answer
inline const QColor kHintGreen(10, 255, 11);          // the presidents' hint
inline const QColor kQuillGreen(26, 255, 2);          // the spelling lessons' score and word lines
inline const QColor kPanelLineGreen(70, 255, 0);      // the spelling control panel's rule
inline const QColor kRuleGreen(25, 255, 7);           // the spelling windows' rules
inline const QColor kScrambleBonusGreen(46, 255, 4);  // the scrambler's bonus notice
inline const QColor kVocabBonusGreen(20, 255, 2);     // the vocabulary quiz's bonus notice
inline const QColor kFactGreen(35, 255, 0);           // the picture match's fact

// Greys, blues and the rest.
inline const QColor kGrey(181, 181, 181);           // the presidents' labels
inline const QColor kNameGrey(175, 175, 175);       // the presidents' names
inline const QColor kWrongNameGrey(40, 40, 40);     // a president's name picked wrongly
inline const QColor kDividerGrey(200, 200, 210);    // between a Sumquest question and its answers
inline const QColor kShellBlue(12, 12, 255);        // the launcher
inline const QColor kPanelBlue(29, 29, 255);        // the control panel, the scores and awards
inline const QColor kPostBlue(6, 14, 255);          // the score posting form
inline const QColor kQuizBlue(9, 1, 255);           // a Sumquest quiz
inline const QColor kQuizMenuBlue(2, 7, 255);       // Sumquest's quiz menu
inline const QColor kQuizNameBlue(2, 1, 255);       // Sumquest's name menu
inline const QColor kNameFieldPink(255, 187, 202);  // Sumquest's name field
inline const QColor kAwardNavy(20, 33, 110);        // the award's outer border
inline const QColor kAwardGold(201, 162, 39);       // the award's inner border and corners
inline const QColor kWordBlue(150, 205, 255);       // the colour lessons' words
inline const QColor kLetterViolet(224, 9, 255);     // the alphabet intro's "D"

// The alphabet's big letters, each in the shade it has always had.
inline const QColor kLetterGreen(2, 200, 25);     // "B"
inline const QColor kLetterRed(255, 0, 3);        // "C"
inline const QColor kLetterOrange(255, 113, 1);   // "Y" (the intro's "E")
inline const QColor kLetterCyan(75, 255, 255);    // the intro's "F"
inline const QColor kLetterLime(235, 255, 4);     // the intro's "G"
inline const QColor kLetterX(252, 255, 5);        // the big "X" of the menu and the keyboard game
inline const QColor kLetterSky(81, 242, 255);     // "Z"
inline const QColor kRainbowBlue(3, 129, 255);    // the rainbows' "D"
inline const QColor kRainbowPurple(121, 0, 255);  // the rainbows' "E"
inline const QColor kRainbowOrange(255, 118, 2);  // the rainbows' "F"

// The score windows' own shades.
inline const QColor kBoardTitleRed(255, 6, 6);        // the race score window's heading
inline const QColor kBoardNameRed(255, 9, 9);         // and its place names
inline const QColor kBoardScoreRed(255, 12, 9);       // and its place scores
inline const QColor kScoresTitleYellow(244, 255, 2);  // a spelling score window's title
inline const QColor kScoresYellow(237, 255, 2);       // the score it shows
