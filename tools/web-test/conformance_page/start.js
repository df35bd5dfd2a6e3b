// Runs the conformance table in the page once the fonts are in; the rows to run come in the
// address (?filter=...), GoogleTest's output goes to the console.
'use strict';
var Module = {
  arguments: ['--gtest_filter=' + (new URLSearchParams(location.search).get('filter') || '*')],
  print: function (text) { console.log(text); },
  printErr: function (text) { console.log(text); },
};
Promise.all([document.fonts.load('16px "Liberation Sans"'),
             document.fonts.load('bold 16px "Liberation Sans"')]).then(function () {
  var s = document.createElement('script');
  s.src = 'test_conformance_web.js';
  document.head.appendChild(s);
});
