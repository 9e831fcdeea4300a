#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "model/Board.h"
#include "platform/Machine.h"
#include "window/FormLink.h"
#include "window/TileSetHolder.h"

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QTimer;

namespace quarnell {

class PictureBox;
class SortedList;

// The game's main window, with the board engine wired to it. Main(board) starts it.
class frmMain final : public QWidget {
 public:
  explicit frmMain(Machine machine);

  // The four events of the window.
  void Form_Load();
  void Form_Resize();
  void Form_Activate();
  void Form_QueryUnload();

  // Starts the built-in sound of that name, if sound is on and there is one, and returns at once.
  void PlaySound(std::string soundName);

  // Toolbar.
  QLabel* Label8;
  QPushButton* btnNew;
  QPushButton* btnHint;
  QPushButton* btnBack;
  QLabel* Label5;
  SortedList* cmbPattern;
  QLabel* Label6;
  QCheckBox* chkEasy;
  QLabel* Label7;
  SortedList* cmbTileSet;
  QLabel* Label9;
  QPushButton* btnBackground;
  QLabel* Label10;
  QPushButton* btnSound;
  QPushButton* btnNoSound;
  // Board.
  PictureBox* picBoard;
  // Status line.
  QLabel* Label4;
  QLabel* Label1;
  QLabel* lblTiles;
  QLabel* Label2;
  QLabel* lblMatch;
  QLabel* Label3;
  QLabel* lblTime;
  QPushButton* btnAbout;
  QTimer* Timer1;

  // Hidden picture holders.
  TileSetHolder TileSet{"MahJongg", "TileSet"};
  TileSetHolder TileSet2{"Cards", "TileSet2"};
  TileSetHolder TileSet3{"Animals", "TileSet3"};
  TileSetHolder TileSet4{"Icons", "TileSet4"};
  Surface picMask{33, 33};
  Surface picPaint{33, 33};
  Picture picSkin;

  // Window-level state.
  TileNumber SelectedTile = kNoTile;  // always a free tile
  bool FormReady = false;             // activated at least once
  bool HintShown = false;             // a hint's highlight may still be on the board
  std::string LastSound;              // last asked for while sound was on

  // Declared after the holders, which the engine reads as soon as it is wired.
  FormLink link{*this};
  Board board;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  std::array<TileSetHolder*, 4> TileSets() { return {&TileSet, &TileSet2, &TileSet3, &TileSet4}; }
  // When the dialog has closed the window is active again, and Form_Activate runs.
  void ShowModal(QDialog&& dialog);

  // x and y are pixels of the drawing area.
  void picBoard_MouseUp(double x, double y);
  void HitTile(TileNumber tile);
  void EndGame();
  void btnHint_Click();
  void btnBack_Click();
  void btnNew_Click();
  void cmbPattern_Click();
  void cmbTileSet_click();
  void Timer1_Timer();

  void btnSound_Click() { SwitchSound(true); }
  void btnNoSound_Click() { SwitchSound(false); }
  void SwitchSound(bool on);

  void btnBackground_Click();
  void btnAbout_Click();

  Machine machine_;
};

}  // namespace quarnell
