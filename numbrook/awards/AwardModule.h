#pragma once
// The award windows' state that passes from the form to the certificate. Nothing here is
// saved, so it all ends with the program.
#include <QString>

struct AwardModuleState {
  // 1 or 2 while the form is open (the first-award or the top-award mode the control panel
  // asked for); a create button then sets the certificate: 1 Talvesh, 2 Quorvin, 3 Double
  // Quorvin.
  int WhichAward = 1;
  // The score typed on the form, as a whole number.
  int StudentScore = 0;
  // The certificate's lines as the form wrote them.
  QString Student;
  QString Score;
  QString School;
  QString Teacher;
  QString dd;  // its date
};

inline AwardModuleState AwardModule;
