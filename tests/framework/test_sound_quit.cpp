// A program quit right after asking for sounds ends promptly and cleanly, whatever the sounds'
// loading has reached: started for real many times, since the fault shows in some runs only.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct QuitRun {
  bool finished = false;
  bool clean = false;
  QString output;
};

QuitRun run(int sounds) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(SOUND_QUIT_PROBE, {QString::number(sounds)});
  QuitRun r;
  // Generous: a loaded machine may take seconds to start a program.
  r.finished = p.waitForStarted(20000) && p.waitForFinished(20000);
  if (!r.finished) {
    p.kill();
    p.waitForFinished(5000);
  }
  r.clean = r.finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  r.output = QString::fromLocal8Bit(p.readAll());
  return r;
}

}  // namespace

TEST(QuitWhileSoundsLoad, EveryRunEndsCleanly) {
  // One sound, a few, and many queued at once: the quit meets the loading at every stage.
  for (int sounds : {1, 4, 24}) {
    for (int i = 0; i < 6; ++i) {
      const QuitRun r = run(sounds);
      ASSERT_TRUE(r.finished) << "run " << i << " with " << sounds << " sounds did not end:\n"
                              << r.output.toStdString();
      ASSERT_TRUE(r.clean) << "run " << i << " with " << sounds << " sounds:\n" << r.output.toStdString();
    }
  }
}
