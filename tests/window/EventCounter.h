#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace quarnell::testing {

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
 public:
  EventCounter(QWidget* w, QEvent::Type type) : type_(type) { w->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

}  // namespace quarnell::testing
