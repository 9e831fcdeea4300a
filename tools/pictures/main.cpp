// Draws every built-in picture into the resources folder and the contact sheet
// of all tile faces into the docs folder.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "ContactSheet.h"
#include "TileSet.h"
#include "Toolbar.h"

namespace {

// Reports a failure but leaves the decision to the caller, so that main can go on with the other
// pictures.
bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quarnell::tools;
  // Has to exist before text is drawn with Qt's fonts. It also takes Qt's own options out of argv,
  // so the arguments are counted after it.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RESOURCES_FOLDER DOCS_FOLDER\n", argv[0]);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]) + "/";
  const QString docs = QString::fromLocal8Bit(argv[2]) + "/";

  const std::vector<NamedSet> sets = {
      {"MahJongg", DrawTileSet(MahjonggStyle())},
      {"Cards", DrawTileSet(CardsStyle())},
      {"Animals", DrawTileSet(AnimalsStyle())},
      {"Icons", DrawTileSet(IconsStyle())},
  };
  // Matched to sets by position, so both lists must keep the same order.
  const char* setFiles[] = {"TileSet.png", "TileSet2.png", "TileSet3.png", "TileSet4.png"};
  bool ok = true;
  // The &= still calls Save after an earlier failure: one bad file costs the exit code, not the
  // remaining pictures.
  for (int i = 0; i < 4; ++i) ok &= Save(sets[i].picture, out + setFiles[i]);
  for (const NamedPicture& picture : ToolbarAndAboutPictures())
    ok &= Save(picture.image, out + picture.file);
  ok &= Save(DrawContactSheet(sets), docs + "contact-sheet.png");
  return ok ? 0 : 1;
}
