#pragma once

// The practice's enumerations as values of test data tables.

#include "model/practice.h"

#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(quenzo::Level)
Q_DECLARE_METATYPE(quenzo::Category)
Q_DECLARE_METATYPE(quenzo::Style)
Q_DECLARE_METATYPE(quenzo::StyleFlag)

// A level that may be missing: none chosen in the menu.
Q_DECLARE_METATYPE(std::optional<quenzo::Level>)
