#pragma once
// The adult's form for one award certificate: student, score, date, teacher, principal and
// school. The control panel opens it in the first-award mode (Quorvin and Double Quorvin
// Awards) or the top-award mode (Talvesh Award) through AwardModule.WhichAward. A create button
// saves the school details in the picture database, writes the certificate into AwardModule and,
// when the score earns the award and a name is filled in, hands over to the certificate preview.
#include "framework/fw.h"

class AwardWindow : public fw::WindowOf<AwardWindow> {
 public:
  AwardWindow();

  void Event_Open() override;
  void ScoreField_TextChange();
  bool Field_KeyDown(const fw::Key& key);  // every one of the six fields
  void CanvasCreateQuorvin_MouseDown();
  void CanvasDoubleQuorvin_MouseDown();
  void CanvasCreateTalvesh_MouseDown();
  void CanvasMenu1_MouseDown();
  void QuitButton11_MouseDown();
  void QuitButton1_MouseDown();

  fw::TextField* StudentField;
  fw::TextField* ScoreField;
  fw::TextField* TeacherField;
  fw::TextField* PrincipalField;
  fw::TextField* SchoolField;
  fw::TextField* DateField;
  fw::Label* StaticText1;
  fw::Label* StaticText2;
  fw::Label* StaticText3;
  fw::Label* StaticText4;
  fw::Label* StaticText5;
  fw::Label* StaticText6;
  fw::Timer* PageTimer;
  fw::Canvas* CanvasQ;
  fw::Canvas* QuitButton1;
  fw::Canvas* CanvasMenu1;
  fw::Canvas* CanvasCreateQuorvin;
  fw::Canvas* CanvasDoubleQuorvin;
  fw::Canvas* QuitButton11;
  fw::Canvas* CanvasCreateTalvesh;
  fw::Label* StaticTextQ1;
  fw::Label* StaticTextQ2;
  fw::Label* StaticTextQ3;
  fw::Label* StaticTextQ4;

  // One create button's award.
  struct Award {
    int certificate;  // AwardModule.WhichAward: 1 Talvesh, 2 Quorvin, 3 Double Quorvin
    double threshold;
    const char* scoreMessage;
    const char* scoreSuffix;
    const char* nameMessage;
  };

 private:
  void Create(const Award& award);
  void SaveSchoolDetails();
  // The mode the window opened in: the create buttons overwrite AwardModule.WhichAward with the
  // certificate type, and the score check keeps to the buttons of the opening.
  int mode_ = 0;
};
