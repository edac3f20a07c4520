<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
</context>
<context>
    <name>CalculatorDialog</name>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Очистить память</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Очистить память (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Вызвать из памяти</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Показать число из памяти (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Сохранить в памяти</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Сохранить показанное число в памяти (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Прибавить к памяти</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Прибавить показанное число к памяти (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Сменить знак</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Сменить знак (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Разделить (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Умножить (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Вычесть (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Сложить</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Сложить (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Квадратный корень (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Процент: после + или − столько процентов от первого числа (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обратное число</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Обратное число (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Равно (Enter или =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>Удалить последнюю введённую цифру (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Очистить ввод</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Очистить показанное число (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Очистить вычисление (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Память занята</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>В памяти есть число</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Цифра %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Цифра %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Десятичный разделитель (%1 или .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Закрыть калькулятор и сохранить показанное число</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Закрыть калькулятор</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Память пуста</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение при вычислениях с плавающей запятой</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей запятой</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Сегодня: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Вне этого месяца</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Неделя %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>переменные DISPLAY и WAYLAND_DISPLAY не заданы</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 не отвечает</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 не отвечает</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 и WAYLAND_DISPLAY=%2 не отвечают</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: не удаётся открыть дисплей: нет доступного рабочего стола X11 или Wayland (%2)</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>© 2026 Разработчики Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Контакты:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Сайт: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Значок Hourwise: стопка золотых монет</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Сегодня</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Перейти к:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>Начало рабочего дня должно быть раньше его окончания.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>Окончание рабочего дня должно быть позже его начала.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Сверхурочная работа не может начинаться раньше окончания рабочего дня.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>Начало сверхурочной работы должно быть раньше её окончания.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>Окончание сверхурочной работы должно быть позже её начала.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение при вычислениях с плавающей запятой</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Рабочее время </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Ставки </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Расчёт зарплаты </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Время работы:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Ставка:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Сверхурочные:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>в час</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Зарплата за 1 день:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Начислено:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Налог:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Удержано:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>К выплате:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Зарплата за</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>рабочих дней:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Сверхуроч.:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>&amp;Сбросить всё</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Окончание работы</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Часы работы</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Сверхурочные</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Начало сверхурочной работы</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Окончание сверхурочной работы</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Сверхурочные часы</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Ставка в час</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Ставка за сверхурочный час</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Ставка налога за день</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Рабочие дни</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Ставка налога за рабочие дни</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Начислено за день</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Удержано за день</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>К выплате за день</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Начислено за рабочие дни</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Удержано за рабочие дни</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>К выплате за рабочие дни</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Рассчитывает заработок за день и за несколько рабочих дней.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
