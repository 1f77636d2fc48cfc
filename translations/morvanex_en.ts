<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ja_JP">
<context>
    <name>Morvanex</name>
    <message>
        <source>セルの数値を入れる</source>
        <translation>Type the value for the cell</translation>
    </message>
    <message>
        <source>作製方法</source>
        <translation>How to build it</translation>
    </message>
    <message>
        <source>C は同ロットのﾎﾟﾘｴｽﾃﾙﾌｨﾙﾑ(又はﾎﾟﾘﾌﾟﾛﾋﾟﾚﾝﾌｨﾙﾑ)、 R は金属皮膜抵抗を使用してください。</source>
        <translation>Use capacitors from one batch of polyester (or polypropylene) film, and metal film resistors.</translation>
    </message>
    <message>
        <source>★簡便法 ： テスターとCメータしかない場合★</source>
        <translation>* The quick way: with only a multimeter and a capacitance meter *</translation>
    </message>
    <message>
        <source>CメーターでCの値を３桁計測してそれに対応するRを３桁あわせ込む。</source>
        <translation>Measure each C to three digits, then match its R to three digits.</translation>
    </message>
    <message>
        <source>★正規の方法 ： 超低周波まで発振(sin波,約1Vrms)できるfunction generatorと位相計を準備できる場合★</source>
        <translation>* The proper way: with a function generator that reaches very low frequencies (a sine of about 1 Vrms) and a phase meter *</translation>
    </message>
    <message>
        <source>大まかなCとRを決めておき、Rは10％ほど変化できる程度のﾎﾟﾃﾝｼｮﾝﾒｰﾀを直列に付けておく。次に</source>
        <translation>Choose C and R roughly, with a potentiometer of about 10 % of R in series with each R. Then,</translation>
    </message>
    <message>
        <source>topから図中の指定の周波数を入力し各段、各列の各々のOpeAmp入出力の位相差が90度になるようにRを調整する。</source>
        <translation>starting at the top, feed the frequency shown in the drawing and adjust R until each op amp's output is 90 degrees from its input, stage by stage, column by column.</translation>
    </message>
    <message>
        <source>下の各ポールの周波数はその入出力で90度の位相差を生ずる周波数を表します。</source>
        <translation>Each pole frequency below is the frequency at which that stage shifts the phase by 90 degrees between input and output.</translation>
    </message>
    <message>
        <source>段数の指定が間違っているか、 ENTER キーを押すのを忘れています。</source>
        <translation>The number of stages is wrong, or Enter was not pressed.</translation>
    </message>
    <message>
        <source>中心周波数の入力が規定外であるか、 Enter key の押し忘れです。</source>
        <translation>The centre frequency is out of range, or Enter was not pressed.</translation>
    </message>
    <message>
        <source>中心周波数は 100～1000 の数値を入力してください。</source>
        <translation>Enter a centre frequency from 100 to 1000.</translation>
    </message>
    <message>
        <source>この設定では設計計算が収束しませんでした。</source>
        <translation>The design does not converge with these settings.</translation>
    </message>
    <message>
        <source>数値が正しくありません。数字と小数点１つで入力してください!</source>
        <translation>Not a valid number. Use digits and at most one decimal point.</translation>
    </message>
    <message>
        <source>変更したいセルを選んで値を入力してください!</source>
        <translation>Select the cell to change, then type its value.</translation>
    </message>
    <message>
        <source>0 を計算させる気ー？</source>
        <translation>Zero cannot be used here.</translation>
    </message>
    <message>
        <source>設計された段がありません。段数を入れて RUN してから表を開いてください!</source>
        <translation>No stages have been designed yet. Enter the number of stages, press RUN, then open the table.</translation>
    </message>
    <message>
        <source>計算される値が大きすぎて表せません。もっと大きい値を入力してください!</source>
        <translation>The other value would be too large to show. Enter a larger value.</translation>
    </message>
    <message>
        <source>計算される値が小さすぎて表せません。もっと小さい値を入力してください!</source>
        <translation>The other value would be too small to show. Enter a smaller value.</translation>
    </message>
    <message>
        <source>立ち上がりは70dBサプレッション、7段、センター350Hzで設定されています。</source>
        <translation>At start-up the design is set to 70 dB suppression, 7 stages and a 350 Hz centre.</translation>
    </message>
    <message>
        <source>サプレッションの変更は60～80のどれかをクリック、</source>
        <translation>To change the suppression, click 60, 70 or 80 dB.</translation>
    </message>
    <message>
        <source>段数とセンター周波数を変更したい場合､まず表示されているウィンドウをクリックすると入力が要求されます</source>
        <translation>To change the stages or the centre frequency, click the box first; it then asks for a value.</translation>
    </message>
    <message>
        <source>6段であれば6を入力しEnterキーを押してください｡直ぐ下にOKのマークが表示されます｡</source>
        <translation>For 6 stages type 6 and press Enter; an OK mark appears just below the box.</translation>
    </message>
    <message>
        <source>これらを設定の上RUNキーをクリックするとグラフが書き直されます｡</source>
        <translation>After setting these, click RUN to redraw the graph.</translation>
    </message>
    <message>
        <source>なおグラフは位相特性を表しておりｸﾙｽﾀﾙﾌｨﾙﾀｰのような振幅特性ではないのでくれぐれも誤解のないように！</source>
        <translation>Note that the graph shows the phase response, not an amplitude response like a crystal filter's.</translation>
    </message>
    <message>
        <source>理論通りの特性を得るためには AFPSN RFPSN の性能と共にバラモジ出力の合成点(負荷)が大変重要です。</source>
        <translation>For the theoretical performance, the summing point (the load) of the balanced modulators' outputs matters as much as the AF and RF phase-shift networks.</translation>
    </message>
    <message>
        <source>バラモジ出力から見た合成ポイントがローインピーダンスになるようくれぐれもご注意ください。</source>
        <translation>Make sure the summing point seen from the balanced modulators' outputs has a low impedance.</translation>
    </message>
    <message>
        <source>Op Ampでは +入力をアースして -入力合成点がvirtual earthとなるように！(不適当な加算回路では80dBの実現は不可能です)</source>
        <translation>With an op amp, ground the + input so that the - input's summing point is a virtual earth. (A poor adder cannot reach 80 dB.)</translation>
    </message>
    <message>
        <source>6～10</source>
        <translation>6 to 10</translation>
    </message>
    <message>
        <source>100～1000</source>
        <translation>100 to 1000</translation>
    </message>
    <message>
        <source>操作説明</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>遮断周波数の数値が入力されていません。</source>
        <translation>No cutoff frequency has been entered.</translation>
    </message>
    <message>
        <source>そんな遮断周波数は受け付けないこととしております。</source>
        <translation>That cutoff frequency is not accepted.</translation>
    </message>
    <message>
        <source>コンデンサーの数値が入力されていません。</source>
        <translation>No capacitor value has been entered.</translation>
    </message>
    <message>
        <source>そんなコンデンサーは受け付けないこととしております。</source>
        <translation>That capacitor value is not accepted.</translation>
    </message>
    <message>
        <source>フィルターの次数の数値が入力されていません。</source>
        <translation>No filter order has been entered.</translation>
    </message>
    <message>
        <source>フィルターの次数は２次から８次までと制限しています。悪しからず！</source>
        <translation>The filter order must be from 2 to 8.</translation>
    </message>
    <message>
        <source>2～8</source>
        <translation>2 to 8</translation>
    </message>
    <message>
        <source>周波数を入れてください。</source>
        <translation>Enter a frequency.</translation>
    </message>
    <message>
        <source>０ではけいさんできまへん！</source>
        <translation>Cannot calculate with zero.</translation>
    </message>
    <message>
        <source>C の値を入れてください。</source>
        <translation>Enter a value for C.</translation>
    </message>
    <message>
        <source>抵抗値が大きくなりすぎて計算できまへん！</source>
        <translation>The resistance would be too large to calculate.</translation>
    </message>
    <message>
        <source>０を計算させようといいまんのか？</source>
        <translation>Zero cannot be calculated.</translation>
    </message>
    <message>
        <source>ｐF</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>1) 左右のコイルは結合度が１でないとうまく動作しないので、トロイダルコアーにバイファイラー巻きにするのがよい。</source>
        <translation>1) The two windings only work when coupled tightly, so wind them bifilar on a toroidal core.</translation>
    </message>
    <message>
        <source>2) 表示しているインダクタンスはシリーズ接続した値で、Ｌメータで測定するときは必ず一方の巻き始めと他方のまき終わりを</source>
        <translation>2) The inductance shown is the two windings in series. To measure it with an inductance meter,</translation>
    </message>
    <message>
        <source>接続して測定すること。　（Ｃが付いている点は一つのコイルのセンタータップ）</source>
        <translation>join the start of one winding to the end of the other. (The point marked C is the centre tap of the coil.)</translation>
    </message>
    <message>
        <source>3) 抵抗値はこの系のインピーダンスを表しており、入出力はインピーダンス整合させること。やむを得ない場合でも３ｄＢ</source>
        <translation>3) The resistance shown is the impedance of this network: match the input and output to it.</translation>
    </message>
    <message>
        <source>パッドを入れるのが安全。Morvanex Convenience Plaza 参照。</source>
        <translation>If that cannot be done, a 3 dB pad is the safe choice. See the Morvanex Convenience Plaza.</translation>
    </message>
    <message>
        <source>☆参考までに 455KHz ではアミドン FB801 に 0.2mm エナメル線をバイファイラー巻9回で 542uH。Cとして 934p</source>
        <translation>* For reference: at 455 kHz, 9 bifilar turns of 0.2 mm enamelled wire on an FB801 ferrite bead give 542 uH. With 934 pF for C</translation>
    </message>
    <message>
        <source>( 820p+120pﾄﾘﾏｰ )を入れ、750 Ωで終端。きれいな 90°がでている。</source>
        <translation>(820 pF plus a 120 pF trimmer) and 750 ohm terminations, the 90 degrees is clean.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>この値では計算できません。</source>
        <translation>This value cannot be calculated.</translation>
    </message>
    <message>
        <source>数値を入れないで SET を押してはいけませんぞ　！</source>
        <translation>Enter a value before pressing SET.</translation>
    </message>
    <message>
        <source>ゼロでは計算不能ですわ！</source>
        <translation>Zero cannot be calculated.</translation>
    </message>
    <message>
        <source>なんか入れんと計算できないでしょう！</source>
        <translation>Nothing to calculate: enter a value.</translation>
    </message>
    <message>
        <source>ええかげんにしてチョ！</source>
        <translation>That value is not acceptable.</translation>
    </message>
    <message>
        <source>あせらないで　ﾁｮ !</source>
        <translation>Enter a value first.</translation>
    </message>
    <message>
        <source>あそぶな　！！</source>
        <translation>That value is out of range.</translation>
    </message>
    <message>
        <source>数値をいれてから SET キーを押すのです！</source>
        <translation>Enter a value, then press SET.</translation>
    </message>
    <message>
        <source>この C は値を欲しがっています。</source>
        <translation>This C needs a value.</translation>
    </message>
    <message>
        <source>90°位相をする周波数が未入力です。</source>
        <translation>The frequency for the 90-degree shift has not been entered.</translation>
    </message>
    <message>
        <source>周波数が未入力です。</source>
        <translation>The frequency has not been entered.</translation>
    </message>
    <message>
        <source>重要な回路インピーダンスが未入力です。</source>
        <translation>The circuit impedance has not been entered.</translation>
    </message>
    <message>
        <source>回路インピーダンスが未入力です。</source>
        <translation>The circuit impedance has not been entered.</translation>
    </message>
    <message>
        <source>L の値が未入力です。</source>
        <translation>The value of L has not been entered.</translation>
    </message>
    <message>
        <source>無茶をいわないでくださいませ。</source>
        <translation>Those values cannot be calculated.</translation>
    </message>
    <message>
        <source>紫色が 測定素子の入力インピーダンス、青色が 出力インピーダンスです。ただし、同時には計れません。</source>
        <translation>Purple is the input impedance of the device under test, blue its output impedance. They cannot be measured at the same time.</translation>
    </message>
    <message>
        <source>★出力インピーダンスを計る場合、出力端子ーアース間に入れる抵抗が Loaded R です</source>
        <translation>* Output impedance: Loaded R is the resistor placed between the output terminal and ground.</translation>
    </message>
    <message>
        <source>まず、使用周波数を入力して、Ｒを付けないで電圧 (Vrms or Vpp) を計ります。これが Open Volt になります</source>
        <translation>First enter the frequency used and measure the voltage (Vrms or Vpp) without R. This is the Open Volt.</translation>
    </message>
    <message>
        <source>Ｒを付けて電圧を計ると、少し下がりますね。これが Loaded Volt です。数値を入れたら ENTER を忘れないでネ!</source>
        <translation>With R connected the voltage drops a little. This is the Loaded Volt. Press Enter after typing each value.</translation>
    </message>
    <message>
        <source>☆入力インピーダンスを計る場合、まずＳＧなど信号源の出力インピーダンスを signal source に入れて下さい</source>
        <translation>* Input impedance: first enter the output impedance of the signal generator (or other source) in signal source.</translation>
    </message>
    <message>
        <source>あとのやり方は出力の場合と同じです。Ｒはアース間ではなく、回路にシリーズに挿入し入力端子の電圧を計ります。</source>
        <translation>The rest is as for the output impedance, but R goes in series with the circuit, not to ground, and the voltage is measured at the input terminal.</translation>
    </message>
    <message>
        <source>Open volt と Loaded volt が矛盾する場合、 unrealistic と叱られます。まじめに計測して下さい。</source>
        <translation>If the Open volt and the Loaded volt contradict each other, the result says unrealistic. Measure again carefully.</translation>
    </message>
    <message>
        <source>※測定には回路インピーダンスに影響を与えない、高 Imp 例えば 1/10 のオシロのプローブなどを使うこと。</source>
        <translation>Note: measure with a high impedance that does not load the circuit, such as a 10:1 oscilloscope probe.</translation>
    </message>
    <message>
        <source>※増幅器、フィルターその他、素子のインピーダンスは周波数によって変わります。使用周波数で測定すること。</source>
        <translation>Note: the impedance of amplifiers, filters and other devices changes with frequency. Measure at the frequency used.</translation>
    </message>
    <message>
        <source>無線キチ、年老い易く、ＳＳＢ成り難し。　実感　！</source>
        <translation>Good luck with your designs!</translation>
    </message>
    <message>
        <source>オシロの 1/10 プローブを使ってできるだけハイインピーで測定しなさい</source>
        <translation>Measure with as high an impedance as possible, such as a 10:1 oscilloscope probe.</translation>
    </message>
    <message>
        <source>発信器、または前段の出力Z と負荷したRの合計値です。</source>
        <translation>The sum of the output impedance of the generator (or the stage before) and the load R.</translation>
    </message>
    <message>
        <source>ちょっと注意</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>もちろん無誘導型のRをしようしてください。</source>
        <translation>Use a non-inductive resistor.</translation>
    </message>
    <message>
        <source>Impedance measurement の説明</source>
        <translation>Impedance measurement help</translation>
    </message>
    <message>
        <source>無茶を言わないで、ちょ！</source>
        <translation>Those values cannot be calculated.</translation>
    </message>
    <message>
        <source>計測器の電極が外れています。</source>
        <translation>The meter's probe seems to be disconnected.</translation>
    </message>
    <message>
        <source>インピーダンスの値を入れてください。</source>
        <translation>Enter the impedance.</translation>
    </message>
    <message>
        <source>何か数値を入れないと計算できません。</source>
        <translation>Enter a value to calculate.</translation>
    </message>
    <message>
        <source>それは計算不能というものです。</source>
        <translation>That cannot be calculated.</translation>
    </message>
    <message>
        <source>何ｄＢか入力しなさいよ！</source>
        <translation>Enter the attenuation in dB.</translation>
    </message>
    <message>
        <source>付けた抵抗の値を入れるのです。</source>
        <translation>Enter the value of the resistor connected.</translation>
    </message>
    <message>
        <source>無負荷での入力または出力の電圧を入れるのです。</source>
        <translation>Enter the input or output voltage without load.</translation>
    </message>
    <message>
        <source>抵抗を負荷すると電圧が下がったでしょ？その電圧です。</source>
        <translation>Enter the voltage with the resistor connected (it is lower).</translation>
    </message>
    <message>
        <source>空白はいけませんね。　数値を入れて！</source>
        <translation>Enter a value; the box cannot be empty.</translation>
    </message>
    <message>
        <source>抵抗値が未入力になってます。</source>
        <translation>The resistance has not been entered.</translation>
    </message>
    <message>
        <source>Input the value of Ｒ.</source>
        <translation>Input the value of R.</translation>
    </message>
    <message>
        <source>無負荷時の電圧未入力です。</source>
        <translation>The open-circuit voltage has not been entered.</translation>
    </message>
    <message>
        <source>抵抗を負荷すると電圧が下がったでしょ？その電圧忘れてます。</source>
        <translation>The loaded voltage has not been entered (the voltage with the resistor connected).</translation>
    </message>
    <message>
        <source>抵抗を負荷したときの電圧が未入力です。</source>
        <translation>The voltage with the resistor connected has not been entered.</translation>
    </message>
    <message>
        <source>そんな筈はないでしょう！</source>
        <translation>These values are impossible.</translation>
    </message>
    <message>
        <source>そんなＳＧこの世にあるもんか　！</source>
        <translation>No signal source has that impedance.</translation>
    </message>
    <message>
        <source>そんなレベルは計算できません。</source>
        <translation>That level cannot be calculated.</translation>
    </message>
    <message>
        <source>オシロで上から下までの電圧を読むのです</source>
        <translation>Enter the peak-to-peak voltage read on an oscilloscope.</translation>
    </message>
    <message>
        <source>交流電圧計で電圧を読むのです</source>
        <translation>Enter the voltage read on an AC voltmeter.</translation>
    </message>
    <message>
        <source>共振周波数をいれんか。</source>
        <translation>Enter the resonance frequency.</translation>
    </message>
    <message>
        <source>インダクタンスをいれるんよ。</source>
        <translation>Enter the inductance.</translation>
    </message>
    <message>
        <source>キャパシタンスをいれるんよ。</source>
        <translation>Enter the capacitance.</translation>
    </message>
    <message>
        <source>数値が入力されていません。</source>
        <translation>No value has been entered.</translation>
    </message>
    <message>
        <source>空白注意</source>
        <translation>Empty box</translation>
    </message>
    <message>
        <source>この場合入れる場所がもう少し下のようですが、、、？？？</source>
        <translation>This value goes in the box further down.</translation>
    </message>
    <message>
        <source>ローパス、ハイパスの場合、このサービスは受けられません。アシカラズ！</source>
        <translation>This service is only for bandpass filters.</translation>
    </message>
    <message>
        <source>なんでやー？</source>
        <translation>Bandpass only</translation>
    </message>
    <message>
        <source>ＢＰＦを設計するには中心周波数が必要です。または Enter key の押し忘れです。</source>
        <translation>A bandpass filter needs a centre frequency, or Enter was not pressed.</translation>
    </message>
    <message>
        <source>遮断周波数か通過帯域巾 (cutoff or bandwidth) が抜けています。またはエンターキーの押し忘れ。</source>
        <translation>The cutoff frequency or the bandwidth is missing, or Enter was not pressed.</translation>
    </message>
    <message>
        <source>操作注意　！</source>
        <translation>Missing input</translation>
    </message>
    <message>
        <source>ちょっと数値に無理があるようですが、、そんなフィルター作れません。</source>
        <translation>These values are beyond what such a filter can do.</translation>
    </message>
    <message>
        <source>乞う再考</source>
        <translation>Please reconsider</translation>
    </message>
    <message>
        <source>回路インピーダンスを入れてちょ！または Enter key の押し忘れなのよって！</source>
        <translation>Enter the circuit impedance, or Enter was not pressed.</translation>
    </message>
    <message>
        <source>最後のお願い</source>
        <translation>Impedance missing</translation>
    </message>
    <message>
        <source>In/Out impedance change の値が不正です。その値ではインピーダンス変換不能です。</source>
        <translation>The in/out impedance change is invalid: the impedance cannot be converted with that value.</translation>
    </message>
    <message>
        <source>この列の段は設計にありません。%1～%2 の列のセルを選んでください!</source>
        <translation>This design has no stage in that column. Choose a cell in columns %1 to %2.</translation>
    </message>
    <message>
        <source>Are you OK ?</source>
        <translation>Check the input</translation>
    </message>
    <message>
        <source>No pain, No gain !</source>
        <translation>No cell chosen</translation>
    </message>
    <message>
        <source>Give me a break !</source>
        <translation>Cannot calculate</translation>
    </message>
    <message>
        <source>First Love!</source>
        <translation>Wrong box</translation>
    </message>
    <message>
        <source>It can't be happened !</source>
        <translation>Impossible values</translation>
    </message>
    <message>
        <source>Protoype 455 SSB Generator Circuit</source>
        <translation>Prototype 455 kHz SSB Generator Circuit</translation>
    </message>
    <message>
        <source>and ZL &gt;&gt; the last Resister of each line.</source>
        <translation>and ZL &gt;&gt; the last resistor of each line.</translation>
    </message>
</context>
</TS>
