#include "window/SortedList.h"

#include <QSignalBlocker>
#include <QWheelEvent>

namespace quarnell {

SortedList::SortedList(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);  // by default the wheel alone would give it the focus
  connect(this, &QComboBox::activated, this, &SortedList::Chosen);
}

void SortedList::Clear() {
  const QSignalBlocker quiet(this);
  clear();
  shown_ = -1;
}

void SortedList::AddItem(const QString& item) {
  int at = 0;
  while (at < count() && QString::compare(itemText(at), item, Qt::CaseInsensitive) <= 0) ++at;
  const QSignalBlocker quiet(this);
  insertItem(at, item);
  // An item added to an empty list is not chosen by adding it.
  if (shown_ < 0) setCurrentIndex(-1);
  shown_ = currentIndex();
}

void SortedList::SetText(const QString& text) {
  {
    const QSignalBlocker quiet(this);
    setCurrentIndex(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    shown_ = currentIndex();
  }
  emit Click();
}

// A wheel turned with the pointer merely resting here must not throw a game away.
void SortedList::wheelEvent(QWheelEvent* event) {
  if (hasFocus()) {
    QComboBox::wheelEvent(event);
  } else {
    event->ignore();
  }
}

void SortedList::Chosen(int index) {
  // Choosing the item already shown changes nothing.
  if (index == shown_) return;
  shown_ = index;
  emit Click();
}

}  // namespace quarnell
