<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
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
        <translation>メモリクリア</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>メモリをクリア (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>メモリ呼び出し</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>メモリの数値を表示 (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>メモリ保存</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>表示中の数値をメモリに保存 (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>メモリ加算</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>表示中の数値をメモリに加算 (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>符号の切り替え</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>符号を切り替え (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>除算 (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>乗算 (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>減算 (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>加算 (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>平方根 (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>パーセント: + または − の後で、最初の数値に対するその割合 (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>逆数</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>逆数 (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>イコール (Enter または =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>最後に入力した桁を削除 (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>入力のクリア</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>表示中の数値をクリア (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>計算をクリア (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示部</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>メモリ使用中</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>メモリに数値が保存されています</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>数字 %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>小数点 (%1 または .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>電卓を閉じて、表示中の数値を確定します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>電卓を閉じます</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>メモリは空</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>浮動小数点オーバーフロー</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>無効な浮動小数点演算</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>今日: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>今月以外</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>第 %1 週</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY と WAYLAND_DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 が応答しません</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 が応答しません</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 と WAYLAND_DISPLAY=%2 が応答しません</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: ディスプレイを開けません: 接続できる X11 または Wayland のデスクトップがありません (%2)</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Hourwise のバージョン情報</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Copyright © 2026 Hourwise 開発者</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>連絡先:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Web サイト: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Hourwise のアイコン: 金貨の山</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>今日(&amp;T)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>日付へ移動:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>勤務の開始時刻は終了時刻より前にしてください。</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>勤務の終了時刻は開始時刻より後にしてください。</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>残業は勤務の終了時刻より前には開始できません。</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>残業の開始時刻は終了時刻より前にしてください。</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>残業の終了時刻は開始時刻より後にしてください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮動小数点オーバーフロー</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> 勤務時間 </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> 時間単価 </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> 給与計算 </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>勤務時間:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>賃金:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>残業手当:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>/時間</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>給与計算、1 日分:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>総支給額:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>税率:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>税額:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>差引支給額:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>給与計算、勤務日数</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>日分:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>残業:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>すべてリセット(&amp;R)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>勤務開始時刻</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>勤務終了時刻</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>勤務時間数</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>残業</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>残業開始時刻</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>残業終了時刻</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>残業時間数</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>1 時間あたりの賃金</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>1 時間あたりの残業手当</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>1 日分の税率</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>勤務日数</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>勤務日数分の税率</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>1 日分の総支給額</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>1 日分の税額</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>1 日分の差引支給額</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>勤務日数分の総支給額</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>勤務日数分の税額</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>勤務日数分の差引支給額</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>1 日分と、複数の勤務日分の給与を計算します。</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
