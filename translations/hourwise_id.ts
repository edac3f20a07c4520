<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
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
        <translation>Hapus memori</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Hapus memori (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Panggil memori</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Tampilkan angka di memori (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Simpan ke memori</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Simpan angka yang ditampilkan ke memori (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Tambah ke memori</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Tambahkan angka yang ditampilkan ke memori (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Ubah tanda</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Ubah tanda (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Bagi</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Bagi (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Kali</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Kali (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Kurang</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Kurang (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Tambah (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Akar kuadrat</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Akar kuadrat (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Persen</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Persen: setelah + atau −, persentase itu dari angka pertama (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kebalikan</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Kebalikan (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Sama dengan</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Sama dengan (Enter atau =)</translation>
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
        <translation>Hapus digit terakhir yang diketik (Backspace)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Hapus entri</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Hapus angka yang ditampilkan (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus semua</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Hapus perhitungan (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Memori terpakai</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>Memori berisi sebuah angka</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Digit %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Pemisah desimal</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Pemisah desimal (%1 atau .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Tutup kalkulator dan pertahankan angka yang ditampilkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Tutup kalkulator</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Memori kosong</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Galat</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(tidak ada)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Luapan titik mengambang</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operasi titik mengambang tidak valid</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Galat tidak dikenal</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Hari ini: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Di luar bulan ini</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Minggu %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY dan WAYLAND_DISPLAY tidak diatur</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 tidak menjawab</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 tidak menjawab</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 dan WAYLAND_DISPLAY=%2 tidak menjawab</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: tidak dapat membuka tampilan: tidak ada desktop X11 atau Wayland yang dapat dijangkau (%2)</translation>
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
        <translation>Tentang Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Hak cipta © 2026 Para pengembang Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Kontak:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Situs web: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Ikon Hourwise: tumpukan koin emas</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hari ini</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Ke tanggal:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>Jam mulai kerja harus lebih awal daripada jam selesainya.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>Jam selesai kerja harus lebih lambat daripada jam mulainya.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Lembur tidak dapat dimulai sebelum jam kerja selesai.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>Jam mulai lembur harus lebih awal daripada jam selesainya.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>Jam selesai lembur harus lebih lambat daripada jam mulainya.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Luapan titik mengambang</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Jam Kerja </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Tarif </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Perhitungan Gaji </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Jam kerja:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>s/d</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Upah:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Upah lembur:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>per jam</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Perhitungan gaji untuk 1 hari:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Gaji kotor:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Tarif pajak:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Potongan pajak:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Gaji bersih:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Perhitungan gaji untuk</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>hari kerja:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Lembur:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>&amp;Atur ulang semua</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Mulai kerja</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Selesai kerja</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Jumlah jam kerja</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Lembur</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Mulai lembur</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Selesai lembur</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Jumlah jam lembur</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Upah per jam</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Upah lembur per jam</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Tarif pajak, satu hari</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Jumlah hari kerja</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Tarif pajak, hari kerja</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Gaji kotor, satu hari</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Potongan pajak, satu hari</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Gaji bersih, satu hari</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Gaji kotor, hari kerja</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Potongan pajak, hari kerja</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Gaji bersih, hari kerja</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Atur ulang semua</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Menghitung gaji untuk satu hari dan untuk sejumlah hari kerja.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
