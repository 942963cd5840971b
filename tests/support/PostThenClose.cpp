// A second program for the tests of ending a program: Numbrook's score-posting form in a
// program of its own, started and ended as the programs are (the real application object and
// back-ends, no virtual clock).
//
//   suite_post_then_close FOLDER CLOSE_MS
//
// FOLDER holds NumbrookPost.ini. The form posts a typed score at once and prints "posting";
// CLOSE_MS later it prints "closing" and is closed as its close box closes it. The form is the
// program's only window, so the program then ends.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "framework/fw.h"
#include "numbrook/NumbrookProgram.h"
#include "numbrook/awards/PostScoreWindow.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER CLOSE_MS\n", argv[0]);
    return 2;
  }
  QApplication qapp(argc, argv);
  fw::Application app(argc, argv);
  fw::Files::SetProgramsFolder(QString::fromLocal8Bit(argv[1]));
  NumbrookProgramStart();
  PostScoreWindow* w = PostScoreWindow::Show();
  w->NameField->SetText("Ann");
  w->ScoreField->SetText("350");
  w->GradeField->SetText("4");
  w->PushButton1->Push();
  std::puts(w->Posting() ? "posting" : "not posting");
  std::fflush(stdout);
  QTimer::singleShot(std::atoi(argv[2]), [window = QPointer<PostScoreWindow>(w)] {
    std::puts("closing");
    std::fflush(stdout);
    if (window) window->close();
  });
  return app.Run();
}
