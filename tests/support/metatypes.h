#pragma once

// The practice's enumerations as values of test data tables.

#include "model/practice.h"

#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(quenzo::Level)
Q_DECLARE_METATYPE(quenzo::Category)
Q_DECLARE_METATYPE(quenzo::Style)
Q_DECLARE_METATYPE(quenzo::StyleFlag)

// A level, a category or a style flag that may be missing: none chosen in the
// menu, none set in the practice state.
Q_DECLARE_METATYPE(std::optional<quenzo::Level>)
Q_DECLARE_METATYPE(std::optional<quenzo::Category>)
Q_DECLARE_METATYPE(std::optional<quenzo::StyleFlag>)
