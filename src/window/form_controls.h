// The Qt view's way of making a control: text from UTF-8, and a control
// placed where the geometry table puts it, under its designer name.
#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

#include "window/core/form_layout.h"

namespace orlanvex {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name is the designer name the table gives the control.
template <typename T>
T* Place(QWidget* parent, FormControl which) {
  const ControlPlace& place = PlaceOf(which);
  auto* control = new T(parent);
  control->setObjectName(Q(place.name));
  control->setGeometry(place.left, place.top, place.width, place.height);
  // Files are dropped on the path boxes or on the window itself, which
  // takes what lands on the other controls.
  control->setAcceptDrops(false);
  return control;
}

}  // namespace orlanvex
