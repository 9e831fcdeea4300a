// The least a Qt program does to show a window of the game's size: the yardstick for start-up.
#include <QApplication>
#include <QLabel>
#include <QPushButton>

int main(int argc, char** argv) {
  const QApplication app(argc, argv);
  QWidget window;
  const QLabel label("Label", &window);
  QPushButton button("Button", &window);
  button.move(0, 30);
  window.resize(601, 460);
  window.show();
  return QApplication::exec();
}
