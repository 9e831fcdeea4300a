#pragma once

#include <QComboBox>
#include <QString>

namespace quarnell {

// A closed drop-down list that shows its items sorted, whatever order they
// are added in. Click is raised when the user chooses another item, and when
// the program sets the text: then at once, inside SetText.
class SortedList : public QComboBox {
  Q_OBJECT

 public:
  explicit SortedList(QWidget* parent = nullptr);

  void Clear();
  // Inserts at its sorted place; the item shown stays the same (none after
  // Clear).
  void AddItem(const QString& item);
  // Selects the item with this text and raises Click.
  void SetText(const QString& text);
  QString Text() const { return currentText(); }

 signals:
  void Click();

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Chosen(int index);

  int shown_ = -1;
};

}  // namespace quarnell
