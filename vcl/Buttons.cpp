/*
 * Wraps a Qt push button so that its clicked signal and a program's call of Click take the same
 * path through DispatchEvent to OnClick.
 */
#include "Buttons.h"

#include <QPushButton>

#include "vcl/core/Translate.h"

TBitBtn::TBitBtn(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props), default_(props.Default), cancel_(props.Cancel) {
  auto* button = new QPushButton(QString::fromStdString(Texts::Tr(props.Caption)));
  // Qt would otherwise let a button in a dialog claim Return by itself.
  button->setAutoDefault(false);
  Attach(button);
  QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

std::string TBitBtn::Caption() const {
  return static_cast<QPushButton*>(widget_)->text().toStdString();
}

void TBitBtn::Click() { DispatchEvent(OnClick, this); }
