<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>कैलकुलेटर</translation>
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
        <translation>मेमोरी साफ़ करें</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>मेमोरी साफ़ करें (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>मेमोरी से लाएँ</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>मेमोरी में रखी संख्या दिखाएँ (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>मेमोरी में रखें</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>दिखाई गई संख्या मेमोरी में रखें (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>मेमोरी में जोड़ें</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>दिखाई गई संख्या मेमोरी में जोड़ें (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>चिह्न बदलें</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>धन/ऋण चिह्न बदलें (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>भाग (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>गुणा (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>घटाना</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>घटाना (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>जोड़ (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>वर्गमूल</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>वर्गमूल (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>प्रतिशत</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>प्रतिशत: + या − के बाद पहली संख्या का उतना प्रतिशत (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>व्युत्क्रम</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>व्युत्क्रम (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>बराबर</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>बराबर (Enter या =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>बैकस्पेस</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>अंतिम टाइप किया गया अंक मिटाएँ (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>प्रविष्टि साफ़ करें</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>दिखाई गई संख्या साफ़ करें (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>सब साफ़ करें</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>पूरी गणना साफ़ करें (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>कैलकुलेटर</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>डिस्प्ले</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>मेमोरी उपयोग में</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>मेमोरी में एक संख्या रखी है</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>अंक %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>अंक %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>दशमलव चिह्न</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>दशमलव चिह्न (%1 या .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>कैलकुलेटर बंद करें और दिखाई गई संख्या रखें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>कैलकुलेटर बंद करें</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>पेस्ट करें(&amp;P)</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>मेमोरी खाली</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(कोई नहीं)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>फ़्लोटिंग पॉइंट ओवरफ़्लो</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>अमान्य फ़्लोटिंग पॉइंट संक्रिया</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>आज: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>इस महीने से बाहर</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>सप्ताह %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY और WAYLAND_DISPLAY सेट नहीं हैं</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 जवाब नहीं दे रहा है</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 जवाब नहीं दे रहा है</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 और WAYLAND_DISPLAY=%2 जवाब नहीं दे रहे हैं</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: डिस्प्ले नहीं खोला जा सकता: कोई X11 या Wayland डेस्कटॉप उपलब्ध नहीं है (%2)</translation>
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
        <translation>Hourwise के बारे में</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>कॉपीराइट © 2026 Hourwise के डेवलपर</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>संपर्क:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>वेबसाइट: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Hourwise आइकन: सोने के सिक्कों का ढेर</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>आज(&amp;T)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>तारीख़ पर जाएँ:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>काम का आरंभ समय उसके समाप्ति समय से पहले होना चाहिए।</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>काम का समाप्ति समय उसके आरंभ समय के बाद होना चाहिए।</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>ओवरटाइम काम के समाप्ति समय से पहले शुरू नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>ओवरटाइम का आरंभ समय उसके समाप्ति समय से पहले होना चाहिए।</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>ओवरटाइम का समाप्ति समय उसके आरंभ समय के बाद होना चाहिए।</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>फ़्लोटिंग पॉइंट ओवरफ़्लो</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> काम के घंटे </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> दरें </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> वेतन की गणना </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>काम का समय:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>से</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>घंटे</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>वेतन दर:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>ओवरटाइम दर:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>प्रति घंटा</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>1 दिन का वेतन:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>सकल वेतन:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>कर दर:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>कर कटौती:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>शुद्ध वेतन:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>कार्य दिवसों का वेतन:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>ओवरटाइम:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>सब रीसेट करें(&amp;R)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>कैलकुलेटर</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>परिचय(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>काम का आरंभ</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>काम की समाप्ति</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>काम के घंटे</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>ओवरटाइम</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>ओवरटाइम का आरंभ</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>ओवरटाइम की समाप्ति</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>ओवरटाइम के घंटे</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>प्रति घंटा वेतन दर</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>प्रति घंटा ओवरटाइम दर</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>एक दिन की कर दर</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>कार्य दिवस</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>कार्य दिवसों की कर दर</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>एक दिन का सकल वेतन</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>एक दिन की कर कटौती</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>एक दिन का शुद्ध वेतन</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>कार्य दिवसों का सकल वेतन</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>कार्य दिवसों की कर कटौती</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>कार्य दिवसों का शुद्ध वेतन</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>सब रीसेट करें</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>एक दिन और कई कार्य दिवसों का वेतन निकालता है।</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
