#pragma once

// The practice's enumerations as values of test data tables.

#include "model/practice.h"

#include <QMetaType>

Q_DECLARE_METATYPE(quenzo::Level)
Q_DECLARE_METATYPE(quenzo::Category)
Q_DECLARE_METATYPE(quenzo::Style)
Q_DECLARE_METATYPE(quenzo::StyleFlag)
