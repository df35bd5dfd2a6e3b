// The floor the page is measured against: the main window's three texts in their fonts on a
// canvas of the game's size at the device's pixel ratio, drawn once the fonts have loaded.
'use strict';
Promise.all([document.fonts.load('16px "Liberation Sans"'),
             document.fonts.load('bold 16px "Liberation Sans"')]).then(function () {
  var ratio = window.devicePixelRatio || 1;
  var canvas = document.createElement('canvas');
  canvas.width = Math.round(innerWidth * ratio);
  canvas.height = Math.round(innerHeight * ratio);
  canvas.style.width = innerWidth + 'px';
  canvas.style.height = innerHeight + 'px';
  document.getElementById('app').appendChild(canvas);
  var ctx = canvas.getContext('2d', {alpha: false});
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.fillStyle = '#f0f0f0';
  ctx.fillRect(0, 0, innerWidth, innerHeight);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'top';
  function text(lines, px, bold, x, y) {
    ctx.font = (bold ? 'bold ' : '') + px + 'px "Liberation Sans"';
    ctx.fillStyle = '#800000';
    lines.forEach(function (line, i) { ctx.fillText(line, x, y + i * Math.round(px * 1.15)); });
  }
  text(['Metti ogni palloncino nel cestino del suo', 'stesso colore. Se sbagli la barra del',
        'punteggio non aumenterà. Si potrà', 'continuare a giocare fino a quando la barra',
        'del punteggio non arriva al massimo o', 'sullo schermo ci sono meno di 12',
        'palloncini.   Per iniziare premi il pulsante', '"Via".'], 21, false, 288, 104);
  text(['L', 'I', 'V', 'E', 'L', 'L', 'O'], 19, true, 612, 24);
  text(['Via'], 16, true, 596, 452);
  requestAnimationFrame(function () { performance.mark('gomblo-first-paint'); });
});
