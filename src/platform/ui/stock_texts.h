#pragma once

/// Makes Qt's own dialogs speak Chinese whatever the system's locale: their texts, and the dates, sizes and numbers
/// in them. Once for the program, after the QApplication is made.
void use_chinese_stock_dialogs();
