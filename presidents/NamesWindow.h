#pragma once
// The names game: for each president in order of office the child picks his name among four,
// by mouse or by the keys 1 to 4. A right pick scores 100 and leads to the next president
// 4 seconds later; wrong mouse picks cost 50, 40, 5, then nothing, and two mistakes each;
// each hint costs 30 and one mistake; 11 or 12 mistakes end the game. A strip below keeps
// the last eight presidents answered, sliding left as each new one comes in. The caption at the
// top left quits; the texts the child reads while choosing (hints, round number, strip
// captions) do nothing when clicked. Once the game has ended nothing changes its score.
#include "common/Script.h"
#include "framework/fw.h"
#include "presidents/VarnelLook.h"

class NamesWindow : public fw::WindowOf<NamesWindow> {
 public:
  NamesWindow();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  bool LabelFirst_MouseDown();
  bool CanvasHint1_MouseDown();
  bool CanvasHint2_MouseDown();
  bool CanvasEnd_MouseDown();
  void NextTimer_Action();
  void ScoresTimer_Action();
  void VSPLeftTimer_Action();
  bool LabelName1_MouseDown();
  // A wrong name picked with the mouse (k = 2 .. 4).
  bool WrongName_MouseDown(int k);
  void HideVSP();
  void ShuffleNames();
  void Correct();
  void Incorrect();
  void GetScoreColor();
  void CalculateVSP();

  // The strip's slide on VSPLeftTimer, counted in VSPNumber from the 0 CalculateVSP sets.
  static const script::Table& StripSlide();

  int RNum = 0;         // the row (1 to 4) of the right name
  int VSPNumber = 0;    // ticks of the strip's slide
  int ScoreStatus = 0;  // wrong picks on this president: 0, -1, -2, -3
  int WrongStatus = 0;  // mistakes of the game: 2 per wrong pick, 1 per hint

  fw::Timer* StartTimer;
  fw::Label* LabelFirst;
  fw::Canvas* Canvas1;
  fw::Timer* PageTimer;
  fw::Canvas* CanvasHint2;
  fw::Canvas* CanvasHint1;
  fw::Canvas* CanvasEnd;
  fw::Timer* NextTimer;
  fw::Label* LabelName[5] = {};  // [1] always holds the right name
  fw::Label* LabelHint1;
  fw::Label* LabelPNumber;
  fw::Label* LabelHint2;
  fw::Timer* VSPLeftTimer;
  fw::Label* LabelStudentName;
  fw::Label* LabelStudentScore;
  fw::Timer* ScoresTimer;
  fw::Canvas* CanvasPres[45] = {};  // [1] .. [44]
  fw::Label* LabelPres[45] = {};

  // Which label stands in row 1 .. 4 for each RNum.
  static constexpr int kRows[5][5] = {
      {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, {0, 4, 1, 2, 3}, {0, 2, 4, 1, 3}, {0, 4, 3, 2, 1}};

 private:
  // Appends president n's picture and caption, shown for the first eight.
  void thumbnail(std::vector<fw::ControlDesign>& controls, int n, int left, int top, int captionWidth,
                 bool canvas, bool caption);
  void ShowOrdinal(const QString& ordinal);
  void ShowThumbnail(int n, bool shown);
  void ShowScore();
  bool answered_ = false;
  varnel::GameEnd end_;
  int stripRound_ = 0;  // the president for whom the strip last moved on
};
