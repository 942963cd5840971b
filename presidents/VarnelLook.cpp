#include "VarnelLook.h"

#include "common/F7Module.h"
#include "common/ScoreWindow.h"
#include "common/Placement.h"
#include "common/TextFit.h"
#include "presidents/Presidents.h"

namespace varnel {

fw::WindowDesign Design(const QString& title, int width, int height) {
  fw::WindowDesign d;
  d.title = title;
  d.width = width;
  d.height = height;
  d.backColor = QColor(0, 0, 0);
  d.resizable = true;
  return d;
}

void Place(fw::Window* w) { PlaceWindow(w, F7Module.ScreenStatus, Placement::Varnelby); }

fw::Label* AddGreyLabel(fw::Window* w, const QString& name, int l, int t, int width, int height,
                        const QString& text, int size, bool bold) {
  fw::Label* label = w->AddLabel(name, l, t, width, height, text);
  label->SetFont({"Times New Roman", size, bold});
  label->SetTextColor(kGrey);
  return label;
}

fw::Label* AddTitle(fw::Window* w) {
  fw::Label* l = w->AddLabel("LabelVarnel", 20, 20, 220, 60, "Varnelby");
  l->SetFont({"Times New Roman", 48, false, false, true});
  l->SetTextColor(kGrey);
  l->SetMultiline(true);
  l->MouseDown = [](int, int) {
    ClickAndQuit();
    return false;
  };
  return l;
}

fw::Canvas* AddPortrait(fw::Window* w) {
  fw::Canvas* c = w->AddCanvas("PresidentialCanvas", 20, 80, 275, 275);
  c->Backdrop("Portrait360");
  return c;
}

PortraitRow AddPortraitRow(fw::Window* w) {
  PortraitRow row;
  row.canvases.resize(8);
  row.captions.resize(8);
  for (int n = 8; n >= 1; --n) {
    fw::Canvas* c = w->AddCanvas(QString("CanvasPres%1").arg(n), 20 + 100 * (n - 1), 400, 90, 110);
    c->Backdrop(PresidentRow(n)->thumb);
    row.canvases[n - 1] = c;
  }
  for (int n = 8; n >= 1; --n) {
    fw::Label* l = AddGreyLabel(w, QString("LabelPres%1").arg(n), 20 + 100 * (n - 1), 510, 90, 20,
                                PresidentRow(n)->caption, 14, true);
    l->SetAlignment(fw::Align::Center);
    textfit::ShowWhole(l, PresidentRow(n)->caption);
    l->MouseDown = [](int, int) {
      ClickAndQuit();
      return false;
    };
    row.captions[n - 1] = l;
  }
  return row;
}

void ClickAndQuit() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}

namespace {
struct Warning {
  QColor first, president, student, score;
};
// Label colours by the mistake count 0, 2, 4, 6, 8, 10.
const Warning kWarnings[] = {
    {{181, 181, 181}, {181, 181, 181}, {181, 181, 181}, {181, 181, 181}},
    {{255, 255, 80}, {255, 255, 80}, {255, 255, 80}, {255, 255, 80}},
    {{255, 180, 0}, {255, 180, 0}, {255, 180, 0}, {255, 180, 0}},
    {{255, 100, 0}, {255, 100, 0}, {255, 100, 0}, {255, 100, 0}},
    {{250, 60, 0}, {255, 60, 0}, {255, 60, 0}, {255, 60, 0}},
    {{250, 0, 0}, {255, 0, 0}, {250, 0, 0}, {250, 0, 0}},
};
}  // namespace

bool WarnByMistakes(int wrongStatus, const StatusLabels& labels) {
  if (wrongStatus >= 0 && wrongStatus <= 10 && wrongStatus % 2 == 0) {
    const Warning& w = kWarnings[wrongStatus / 2];
    labels.first->SetTextColor(w.first);
    labels.president->SetTextColor(w.president);
    labels.student->SetTextColor(w.student);
    labels.score->SetTextColor(w.score);
    return false;
  }
  return wrongStatus == 11 || wrongStatus == 12;
}

void ShowScore(fw::Label* score, int value) { score->SetText("Score: " + QString::number(value)); }

void GameEnd::End(fw::Timer* scoresTimer) {
  if (ended_) return;
  ended_ = true;
  scoresTimer->SetMode(fw::Timer::Single);
}

void GameEnd::HandOver(fw::Timer* pageTimer) {
  if (handedOver_) return;
  handedOver_ = true;
  scores::ScoreWindow::Show();
  pageTimer->SetMode(fw::Timer::Single);
}

}  // namespace varnel
