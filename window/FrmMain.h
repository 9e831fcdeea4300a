#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "board/model/Board.h"
#include "window/HiddenPictures.h"

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QTimer;

namespace quarnell {

class PictureBox;
class SortedList;

// The game's main window. Its controls, events and window-level state carry
// the names the game's handlers use. The hidden picture holders are its
// HiddenPictures; Window() is what the board engine reaches it through.
class frmMain : public QWidget, public HiddenPictures {
  Q_OBJECT

 public:
  explicit frmMain(Board& board, QWidget* parent = nullptr);
  ~frmMain() override;

  BoardWindow& Window() { return *link_; }
  Board& Engine() { return board_; }

  // Runs one of the program's own dialogs modally; when it has closed, the
  // window is active again and Form_Activate runs.
  int ShowModal(QDialog& dialog);

  // The four events of the window.
  void Form_Load();
  void Form_Resize();
  void Form_Activate();
  void Form_QueryUnload();

  // Client size in pixels; 0 x 0 while minimised.
  int ScaleWidth() const;
  int ScaleHeight() const;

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

  // Window-level state.
  TileNumber SelectedTile = -1;
  bool FormReady = false;
  bool HintShown = false;
  std::string LastSound;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void cmbPattern_Click();
  void cmbTileSet_click();

  Board& board_;
  std::unique_ptr<BoardWindow> link_;
  bool shownOnce_ = false;
};

}  // namespace quarnell
